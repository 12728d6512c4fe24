#!/usr/bin/env python3
"""Compares the desktop build's trace of each run with the WebAssembly build's replay of its
recording, which must hold the same decided events, and with the bot's own play there from the
same seed, which is only told (scripts/web-replay.sh).

usage: web-replay-compare.py NAME...   (in the folder holding NAME-desktop.jsonl and the others)
"""
import json
import sys

# The ball's touches of the net and posts, with their sounds and slow motion, follow its flight; a
# flight that differs in the last digits may brush the net once more. Everything else is decided
# (kicks, the keeper's dives, goals, scores, tables) and must be the same, in the same order.
FLIGHT = {"contact", "sound", "slowmo"}
# Measured, so they may differ in the last digits: metres, metres per second, and the second of
# its clip at which the keeper's dive starts.
MEASURES = {"pos", "vel", "speed", "startTime"}


def gap(x, y, keys):
    largest = 0.0
    for key in keys & x.keys():
        a, b = x[key], y[key]
        for p, q in zip(a if isinstance(a, list) else [a], b if isinstance(b, list) else [b]):
            largest = max(largest, abs(p - q))
    return largest


def compare(desktop, other):
    """(same, what was found)"""
    a = [json.loads(line) for line in open(desktop)]
    b = [json.loads(line) for line in open(other)]
    decided_a = [x for x in a if x["event"] not in FLIGHT]
    decided_b = [x for x in b if x["event"] not in FLIGHT]
    if len(decided_a) != len(decided_b):
        return False, f"{len(decided_a)} decided events on the desktop, {len(decided_b)} here"
    kicks = others = dives = 0.0
    for x, y in zip(decided_a, decided_b):
        if x.keys() != y.keys() or any(x[k] != y[k] for k in x if k not in MEASURES):
            return False, f"the desktop has {json.dumps(x)} where this has {json.dumps(y)}"
        if x["event"] == "shoot":
            kicks = max(kicks, gap(x, y, MEASURES))
        elif x["event"] == "dive":
            dives = max(dives, gap(x, y, MEASURES))
        else:
            others = max(others, gap(x, y, MEASURES))
    flight_same = [x for x in a if x["event"] in FLIGHT] == [x for x in b if x["event"] in FLIGHT]
    return True, (f"the same {len(decided_a)} decided events (kicks, dives, goals, scores); kicks differ by at "
                  f"most {kicks:.4f}, other positions by at most {others:.4f}, dives' starts by at most {dives:.4f} s; "
                  f"the net and post "
                  f"touches {'are the same' if flight_same else 'differ'}")


def main(names):
    ok = True
    for name in names:
        same, said = compare(f"{name}-desktop.jsonl", f"{name}-wasm-replay.jsonl")
        ok &= same
        print(f"web-replay: {name} replayed in WebAssembly: {said}")
        # Told, not required: the bot reads the ball's flight, so a flight that differs in the last
        # digits can move its finger a frame later and the game on from there.
        same, said = compare(f"{name}-desktop.jsonl", f"{name}-wasm-bot.jsonl")
        print(f"web-replay: {name} played by the bot from the same seed in WebAssembly: {said}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
