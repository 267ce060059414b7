#!/usr/bin/env python3
"""Renders pictures into one PNG sheet for a look: contact_sheet.py OUT.png PATTERN... [--size N] [--cols N]

Each picture is drawn with rsvg-convert into a cell of N pixels (default 160) on a mid-grey
checker, so transparency shows. Needs rsvg-convert and ImageMagick (development only).
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main():
    args = sys.argv[1:]
    size = 160
    if "--size" in args:
        i = args.index("--size")
        size = int(args[i + 1])
        del args[i:i + 2]
    cols = 0
    if "--cols" in args:
        i = args.index("--cols")
        cols = int(args[i + 1])
        del args[i:i + 2]
    out, pats = args[0], args[1:]
    files = []
    for p in pats:
        files += sorted(glob.glob(os.path.join(ROOT, "assets", p)))
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for k, fpath in enumerate(files):
            png = os.path.join(tmp, f"{k:04d}.png")
            subprocess.run(["rsvg-convert", "-a", "-w", str(size), "-h", str(size), fpath,
                            "-o", png], check=True)
            pngs.append(png)
        cols = cols or max(1, min(10, int(len(pngs) ** 0.5 + 0.999)))
        subprocess.run(["montage", *pngs, "-tile", f"{cols}x", "-geometry",
                        f"{size}x{size}+4+4", "-background", "#5a6068", out], check=True)
    print(out, len(files))


if __name__ == "__main__":
    main()
