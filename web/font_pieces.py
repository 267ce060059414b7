#!/usr/bin/python3
"""What the game's fonts can draw, and that font cut into pieces the browser fetches on demand.

    font_pieces.py coverage FONT.ttc OUT.txt    the characters FONT's first face draws
    font_pieces.py cut FONT.ttc OUT_DIR         that face cut into OUT_DIR/<n>.otf

The coverage file is what a text field accepts, in both builds: one line per run of code
points, "LO HI N" (hexadecimal, inclusive), N the piece that holds them. The pieces split the
face's characters in code point order: piece 0 everything below the CJK blocks (Latin,
Greek, Cyrillic, the combining marks, symbols), then pieces of PIECE_SIZE characters each, so
a name with one rare character fetches a few hundred kilobytes, not the whole font. Both
commands take the pieces from one plan, so the file names the pieces the cut makes.
"""
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from fontTools import subset
from fontTools.ttLib import TTFont

import cut_fonts  # beside this file

CJK_FROM = 0x2E80  # the CJK radicals, ideographs, kana, hangul and full-width forms on
PIECE_SIZE = 1500


def plan(font_path):
    """The face's code points, each with its piece: a sorted list of (code point, piece)."""
    points = sorted(TTFont(font_path, fontNumber=0, lazy=True).getBestCmap())
    out, piece, count = [], 0, 0
    for c in points:
        if c >= CJK_FROM and (piece == 0 or count >= PIECE_SIZE):
            piece, count = piece + 1, 0
        out.append((c, piece))
        count += 1
    return out


def write_coverage(font_path, out_path):
    runs = []
    for c, piece in plan(font_path):
        if runs and runs[-1][1] == c - 1 and runs[-1][2] == piece:
            runs[-1][1] = c
        else:
            runs.append([c, c, piece])
    tmp = out_path + ".tmp"
    with open(tmp, "w") as f:
        f.write("# The characters the game's fonts draw: first, last (hexadecimal), the piece of "
                "the font that holds them (browser).\n")
        for lo, hi, piece in runs:
            f.write("%X %X %d\n" % (lo, hi, piece))
    os.replace(tmp, out_path)


def cut_piece(args):
    font_path, points, dst = args
    font = TTFont(font_path, fontNumber=0, lazy=False)
    sub = subset.Subsetter(cut_fonts.options())
    sub.populate(unicodes=points)
    sub.subset(font)
    tmp = dst + ".tmp"
    font.save(tmp)
    os.replace(tmp, dst)
    return os.path.getsize(dst)


def cut(font_path, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    pieces = {}
    for c, piece in plan(font_path):
        pieces.setdefault(piece, []).append(c)
    jobs = [(font_path, points, os.path.join(out_dir, "%d.otf" % piece))
            for piece, points in sorted(pieces.items())]
    for name in os.listdir(out_dir):
        if name.endswith(".otf") and name not in {os.path.basename(j[2]) for j in jobs}:
            os.remove(os.path.join(out_dir, name))
    with ProcessPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        sizes = list(pool.map(cut_piece, jobs))
    print("font_pieces: %s cut into %d pieces, %d KB in all (%d-%d KB each)" %
          (os.path.basename(font_path), len(jobs), sum(sizes) // 1024, min(sizes) // 1024,
           max(sizes) // 1024))


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("coverage", "cut"):
        sys.exit(__doc__)
    if sys.argv[1] == "coverage":
        write_coverage(sys.argv[2], sys.argv[3])
    else:
        cut(sys.argv[2], sys.argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
