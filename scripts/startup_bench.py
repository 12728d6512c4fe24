#!/usr/bin/env python3
"""Start-up and stalls of the windowed game, as a player meets them. For each game given (one or
more builds, run in turn so a busy machine weighs on all alike), several times over:

- the first frame of the Empty scene, the logo (the default start), --scene Menu and --scene Game:
  seconds after the process started (the game's own "First frame of ..." log line), the whole
  process's wall and CPU time to that frame and out, and its peak memory; each scene against Empty;
- a headless whole tournament's peak memory;
- the flow from the logo through the menu, the team choice and the pre-match card into the first
  duel, its result popup and back to the menu, played by the tournament bot as a new player
  (tutorial showing): the
  longest frame once the first was shown, how many took over 0.1 s, the peak memory, and the duel's
  GPU load per frame (from --longest-frames).

Prints medians. Runs in a real window under Xvfb (started with xvfb-run unless DISPLAY is set), or
with --offscreen through SDL's offscreen driver. The art cache is filled by a first, uncounted run.

    scripts/startup_bench.py [--runs N] [--flows N] [--offscreen] [GAME ...]   (default build/rel/app/valdorix)
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCENES = ("Empty", "Logo", "Menu", "Game")
FIRST = re.compile(r"First frame of (\w+) ([0-9.]+) s after start")


def timed(cmd, env, stop=None):
    """Runs cmd under /usr/bin/time; stop(proc) may end it early. Returns (stdout+stderr, wall, cpu, peak MB)."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as t, tempfile.NamedTemporaryFile("w+") as out:
        proc = subprocess.Popen(["/usr/bin/time", "-o", t.name, "-f", "%e %U %S %M"] + cmd, env=env, stdout=out,
                                stderr=subprocess.STDOUT)
        if stop:
            stop(proc, out.name)
        proc.wait()
        out.seek(0)
        fields = t.read().split("\n")[-2].split()
        return out.read(), float(fields[0]), float(fields[1]) + float(fields[2]), int(fields[3]) / 1024.0


def first_frame(game, scene, env, data):
    text, wall, cpu, peak = timed([game, "--scene", scene, "--after", "0", "--verbose", "--data-dir", data], env)
    found = [float(m.group(2)) for m in FIRST.finditer(text) if m.group(1) == scene]
    if not found:
        sys.exit(f"startup_bench: no first frame of {scene} from {game}:\n{text}")
    return {"first": found[0], "wall": wall, "cpu": cpu, "peak": peak}


def flow(game, env, limit=400.0):
    """Logo to the first duel's result popup and back to the menu, with a fresh data folder (a new
    player); ended once the menu's first frame after the duel is logged."""
    data = tempfile.mkdtemp(prefix="vx-flow-")

    def stop(proc, log):
        start = time.time()
        while proc.poll() is None and time.time() - start < limit:
            time.sleep(0.2)
            if open(log).read().count("First frame of Menu") >= 2:
                time.sleep(0.5)
                break
        # SDL turns SIGTERM into a quit, so the game ends its run as if the window were closed.
        for child in subprocess.run(["pgrep", "-P", str(proc.pid)], capture_output=True, text=True).stdout.split():
            os.kill(int(child), signal.SIGTERM)

    try:
        text, wall, cpu, peak = timed([game, "--autoplay", "--seed", "3", "--longest-frames", "5", "--data-dir", data,
                                       "--verbose"], env, stop)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    m = re.search(r"Longest frames of (\d+) after the first \((\d+) over [0-9.]+ s\):\n  ([0-9.]+) s for a frame of (\w+)",
                  text)
    duel = re.search(r"  Game: \d+ frames, (\d+) draw calls \(([0-9.]+)\), (\d+) triangles \(\d+\), (\d+) state "
                     r"changes, ([0-9.]+) MB of textures", text)
    if not m or not duel:
        sys.exit(f"startup_bench: the flow of {game} did not reach a duel and its report:\n{text[-3000:]}")
    return {"frames": int(m.group(1)), "long": int(m.group(2)), "longest": float(m.group(3)), "scene": m.group(4),
            "peak": peak, "draws": int(duel.group(1)), "meanDraws": float(duel.group(2)),
            "triangles": int(duel.group(3)), "states": int(duel.group(4)), "textures": float(duel.group(5))}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("games", nargs="*", default=["build/rel/app/valdorix"])
    parser.add_argument("--runs", type=int, default=5, help="first-frame runs of each scene (default 5)")
    parser.add_argument("--flows", type=int, default=3, help="runs of the flow into the first duel (default 3)")
    parser.add_argument("--offscreen", action="store_true", help="SDL's offscreen driver instead of a window")
    args = parser.parse_args()
    if not args.offscreen and not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable] + sys.argv)

    work = tempfile.mkdtemp(prefix="vx-startup-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CACHE_HOME=os.path.join(work, "cache"))
    if args.offscreen:
        env["SDL_VIDEODRIVER"] = "offscreen"
    data = os.path.join(work, "data")
    results = {g: {"scenes": {s: [] for s in SCENES}, "headless": [], "flows": []} for g in args.games}
    try:
        for game in args.games:  # fills the art cache, which every later start reads
            first_frame(game, "Menu", env, data)
            first_frame(game, "Game", env, data)
        for _ in range(args.runs):
            for game in args.games:
                for scene in SCENES:
                    results[game]["scenes"][scene].append(first_frame(game, scene, env, data))
                _, _, _, peak = timed([game, "--headless", "--autoplay", "--seed", "3", "--data-dir", data], env)
                results[game]["headless"].append(peak)
        for _ in range(args.flows):
            for game in args.games:
                results[game]["flows"].append(flow(game, env))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    med = statistics.median
    mode = "offscreen" if args.offscreen else "Xvfb"
    for game in args.games:
        r = results[game]
        empty = med(x["first"] for x in r["scenes"]["Empty"])
        print(f"\n{game} ({mode}; medians of {args.runs} runs, {args.flows} flows)")
        print("| first frame of | after start | against Empty | process wall | CPU | peak memory |")
        print("|---|---|---|---|---|---|")
        for scene in SCENES:
            runs = r["scenes"][scene]
            first = med(x["first"] for x in runs)
            print(f"| {scene} | {first:.3f} s | {first / empty:.2f}x | {med(x['wall'] for x in runs):.2f} s "
                  f"| {med(x['cpu'] for x in runs):.2f} s | {med(x['peak'] for x in runs):.0f} MB |")
        print(f"| headless tournament | | | | | {med(r['headless']):.1f} MB |")
        f = r["flows"]
        each = ", ".join("%.3f s (%s)" % (x["longest"], x["scene"]) for x in f)
        print(f"flow logo -> first duel's result -> menu: longest frame {med(x['longest'] for x in f):.3f} s (each run: {each}), "
              f"frames over 0.1 s {med(x['long'] for x in f):.0f} of {med(x['frames'] for x in f):.0f}, "
              f"peak memory {med(x['peak'] for x in f):.0f} MB")
        print(f"duel frame GPU load: at most {med(x['draws'] for x in f):.0f} draw calls "
              f"(mean {med(x['meanDraws'] for x in f):.0f}), {med(x['triangles'] for x in f):.0f} triangles, "
              f"{med(x['states'] for x in f):.0f} state changes, {med(x['textures'] for x in f):.1f} MB of textures")


if __name__ == "__main__":
    main()
