#!/usr/bin/env bash
# Checks that every #include keeps to the layers: the game folders never reach SDL, GL, epoxy,
# emscripten, Bullet or stb; platform/ never reaches the game; one folder includes another only
# where the table below allows it; a header in a detail/ folder is seen only by its own library.
# Prints each break as file:line and fails. tests/ and bench/ are not layers and are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os
import re
import sys

GAME = ["match", "opponents", "presentation", "tournament", "shell", "tuning", "content"]

MEDIA = {"platform/render", "platform/ui", "platform/audio", "platform/resources"}
UPPER = {"platform/services", "platform/ads", "platform/net", "platform/gl", "platform/sdl", "platform/web"}

# Which folder may include which other folder, with the reason. A folder always includes itself.
# To allow a new pair, add one line here. A source may be one file where only that file of its
# folder needs the other one. Every allowance of the game must be used by some include: the check
# fails on one that no longer is, so the table stays the code's own.
#
# The duel folders stand on tournament/ and never the other way round. match/ and opponents/, and
# match/ and presentation/, include each other: the keeper, the wall, the camera and the sound act on
# the shot and the ball, and the duel's turns in turn conduct them. Only the three files named below
# reach up from match/.
ALLOWED = {
    # the duel
    ("match/SimpleMatchLogic.cpp", "opponents"):
        "the turns prepare each kick: the keeper, its level and control, the wall, the computer's kick",
    ("match/SimpleMatchLogic.cpp", "presentation"):
        "the turns reset the camera and slow motion, choose the view and play the crowd",
    ("match/Shoot.cpp", "opponents"): "the keeper places itself for the first spot, in scenes without turns too",
    ("match/Shoot.cpp", "presentation"):
        "the kick ray goes through the match camera, which is placed again for the first spot and a rotation",
    ("match/Pole.cpp", "opponents"): "a touch of the frame makes the keeper's hands let go of the ball",
    ("match/Pole.cpp", "presentation"): "a touch of the frame plays the bar sound",
    ("match", "tournament"): "the duel plays the teams and the round the tournament manager holds",
    ("opponents", "match"): "the keeper, the wall and the computer shooter act on the shot and the ball",
    ("presentation", "match"): "camera, slow motion, replay and sound follow the shot and the ball",
    ("presentation", "opponents"): "the camera, the replay and the sound follow the keeper",
    ("presentation", "tournament"): "the sound reads the sound settings the tournament manager keeps",
    # the shell
    ("shell", "tournament"): "scene loading, popups and services read the tournament manager",
    # the developer panels
    ("tuning", "match"): "the tuning panels and demo scenes adjust the shot",
    ("tuning", "opponents"): "the tuning panels and demo scenes adjust the keeper, the wall and the shooter",
    ("tuning", "presentation"): "the demo scenes use the match camera",
    # content builds the scenes from every part of the game
    **{("content", g): "scene builders put the game's components together" for g in GAME if g != "content"},
    # the platform's own layers: core at the bottom; physics, tweens and animation each on core alone;
    # the media library (render data, widgets, audio, resources) on core and tweens; the services
    # and the device folders above them on any of the platform ("platform/*": any but the devices)
    ("platform/physics", "platform/core"): "the Bullet glue works on scene objects",
    ("platform/tween", "platform/core"): "tweens move scene objects in game time",
    ("platform/anim", "platform/core"): "animators are components",
    **{(m, d): "one media library on core and tweens"
       for m in MEDIA for d in MEDIA | {"platform/core", "platform/tween"}},
    **{(u, "platform/*"): "services and devices stand on the whole portable platform" for u in UPPER},
}
# Folders that may include anything of the project, devices included.
EVERYTHING = {"app": "main() wires every layer: scenes, game, platform and the devices"}
# The device folders: only app/ includes them.
DEVICE = {"platform/gl", "platform/sdl", "platform/web"}
# Every game folder may include the platform, its device folders aside.
PLATFORM = {"platform/core", "platform/physics", "platform/tween", "platform/anim"} | MEDIA | UPPER

# Third-party headers, and the folders that may include them.
LIBRARIES = [
    ("SDL", re.compile(r"^(SDL2?/|SDL\.h$|SDL_\w+\.h$)"), {"app", "platform/sdl", "platform/gl"}),
    ("GL", re.compile(r"^(GL|GLES\d*|EGL|KHR)/"), {"app", "platform/gl"}),
    ("epoxy", re.compile(r"^epoxy/"), {"app", "platform/gl"}),
    ("emscripten", re.compile(r"^emscripten(/|\.h$)"), {"app", "platform/web"}),
    ("Bullet", re.compile(r"^(bt\w+\.h$|bullet/|BulletCollision/|BulletDynamics/|BulletSoftBody/|LinearMath/)"),
     {"platform/physics"}),
    ("stb", re.compile(r"^(stb_\w+\.h$|stb/)"), None),  # None: anywhere but the game folders
]

SKIPPED = {"build", "tests", "bench", "docs", "scripts", ".git", ".ci"}
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def folder_of(path):
    """The layer a project path belongs to: platform/<part>, or its top-level folder."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def known(folder):
    return folder in GAME or folder in EVERYTHING or folder in PLATFORM


def project_target(includer, quote, target):
    """The project path an include names, or None for a system or third-party header."""
    top = target.split("/")[0]
    if top in GAME or top in EVERYTHING or top == "platform":
        return os.path.normpath(target)
    if quote == '"':  # relative to the including file
        candidate = os.path.normpath(os.path.join(os.path.dirname(includer), target))
        if os.path.isfile(candidate) and not candidate.startswith(".."):
            return candidate
    return None


def check(path, problems, used):
    src = folder_of(path)
    in_game = src in GAME
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        quote, target = m.group(1), m.group(2)
        where = f"{path}:{number}"
        dst_path = project_target(path, quote, target)
        if dst_path is None:
            for name, pattern, allowed in LIBRARIES:
                if not pattern.search(target):
                    continue
                if in_game:
                    problems.append(f"{where}: {src}/ includes the {name} header <{target}>; the game uses platform/ only")
                elif allowed is not None and src not in allowed:
                    problems.append(f"{where}: {src} includes the {name} header <{target}>; only "
                                    f"{', '.join(sorted(allowed))} may")
            continue
        dst = folder_of(dst_path)
        parts = dst_path.split("/")
        if "detail" in parts[:-1]:
            owner = "/".join(parts[:parts.index("detail")])
            if not path.startswith(owner + "/"):
                problems.append(f"{where}: includes {dst_path}, which is internal to {owner}/")
                continue
        if dst == src or src in EVERYTHING:
            continue
        if not known(dst):
            problems.append(f"{where}: includes {dst_path} from {dst}/, a folder missing from the layer table "
                            f"in scripts/check_layers.sh")
        elif src.startswith("platform/") and dst in GAME:
            problems.append(f"{where}: platform code includes the game header {dst_path}")
        elif dst in DEVICE:
            problems.append(f"{where}: {src} includes the device header {dst_path}; only app/ wires devices in")
        elif (in_game and dst in PLATFORM) or (src, "platform/*") in ALLOWED:
            continue
        elif (path, dst) in ALLOWED or (src, dst) in ALLOWED:
            used.add((path, dst) if (path, dst) in ALLOWED else (src, dst))
        else:
            problems.append(f"{where}: {src} may not include {dst_path} ({dst}); allow the pair in "
                            f"scripts/check_layers.sh with its reason if the game needs it")


def main():
    problems = []
    used = set()
    checked = 0
    for top in sorted(os.listdir(".")):
        if top in SKIPPED or not os.path.isdir(top) or top.startswith("."):
            continue
        for directory, subdirs, files in os.walk(top):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE):
                    continue
                path = os.path.join(directory, name)
                if not known(folder_of(path)):
                    problems.append(f"{path}:1: {folder_of(path)}/ is missing from the layer table in "
                                    f"scripts/check_layers.sh")
                    continue
                check(path, problems, used)
                checked += 1
    for (src, dst), reason in ALLOWED.items():
        if folder_of(src) in GAME and (src, dst) not in used:
            problems.append(f"scripts/check_layers.sh: no include of {src} reaches {dst}/ any more; drop the "
                            f"allowance ({reason})")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"Layer check failed: {len(problems)} problem(s).", file=sys.stderr)
        return 1
    print(f"Layer check passed: {checked} files.")
    return 0


sys.exit(main())
PY
