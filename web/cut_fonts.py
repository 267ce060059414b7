#!/usr/bin/python3
"""Cuts the game's fonts to the characters it can show, for the browser build's download.

    cut_fonts.py OUT_DIR FONT.ttc... --texts DIR...

Each FONT (a collection; the game draws with its first face) becomes OUT_DIR/<same name>: a
collection holding that one face with only the glyphs of the characters found in the texts
(every file under each DIR: the language files, layouts and the game's sources), printable
ASCII, and the shapes that go with them (ligatures, marks, vertical forms). The name stays,
so the game opens the cut font exactly as it opens the full one.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = {".json", ".xml", ".txt", ".cpp", ".h", ".in"}


def characters(dirs):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    # Shapes the game's formatting adds to any text (thousands separators, ellipses, quotes).
    chars.update("\u00a0\u2026\u2014\u2013\u00d7\u00b7\u2018\u2019\u201c\u201d\u3000")
    for top in dirs:
        for root, _, files in os.walk(top):
            for name in files:
                if os.path.splitext(name)[1] not in TEXT_SUFFIXES:
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(c for c in f.read() if ord(c) >= 0x20)
    return chars


def cut(src, dst, text):
    font = TTFont(src, fontNumber=0, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False  # the game draws large, unhinted text; hints are a third of a CJK font
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    collection = TTCollection()
    collection.fonts = [font]
    tmp = dst + ".tmp"
    collection.save(tmp)
    os.replace(tmp, dst)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("fonts", nargs="+")
    ap.add_argument("--texts", nargs="+", required=True)
    args = ap.parse_args()
    text = "".join(sorted(characters(args.texts)))
    os.makedirs(args.out, exist_ok=True)
    for src in args.fonts:
        dst = os.path.join(args.out, os.path.basename(src))
        cut(src, dst, text)
        print(f"cut_fonts: {os.path.basename(src)} {os.path.getsize(src) // 1024} KB -> "
              f"{os.path.getsize(dst) // 1024} KB ({len(text)} characters)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
