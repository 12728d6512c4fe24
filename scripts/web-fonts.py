#!/usr/bin/env python3
"""Cuts the game's fonts down to the letters it can show, for the browser build's download.

Usage: web-fonts.py OUT_DIR FONT...

The letters are every character written in the game's source and data files (texts, team names,
captions, artwork lettering), printable ASCII, and all of Latin-1 and Latin Extended-A (names and
numbers the player's language may need). Each FONT is written to OUT_DIR under its own file name,
with the same glyphs for those letters and nothing else; OUT_DIR/letters.txt lists the letters.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["app", "config", "content", "match", "opponents", "platform", "presentation", "shell",
           "texts", "tournament", "tuning"]
SUFFIXES = (".cpp", ".h", ".json", ".txt")
ESCAPE = re.compile(rb"\\x([0-9a-fA-F]{2})")


def letters():
    found = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x180)}
    for folder in FOLDERS:
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith(SUFFIXES):
                    continue
                with open(os.path.join(directory, name), "rb") as f:
                    raw = f.read()
                # Bytes written as \\xHH escapes in string literals are letters too.
                raw = ESCAPE.sub(lambda m: bytes([int(m.group(1), 16)]), raw)
                found |= {c for c in raw.decode("utf-8", errors="ignore") if c.isprintable()}
    return "".join(sorted(found))


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    text = os.path.join(out, "letters.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write(letters())
    for font in sys.argv[2:]:
        target = os.path.join(out, os.path.basename(font))
        # No hinting: the game rasterises outlines itself and never reads hints.
        subprocess.run(["pyftsubset", font, f"--text-file={text}", f"--output-file={target}",
                        "--layout-features=*", "--no-hinting", "--notdef-outline"], check=True)
        print(f"{os.path.basename(font)}: {os.path.getsize(font)} -> {os.path.getsize(target)} bytes")
    return 0


sys.exit(main())
