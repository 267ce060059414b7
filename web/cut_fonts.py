#!/usr/bin/python3
"""Cuts the game's fonts to the characters it can show, for the browser build's download.

    cut_fonts.py OUT_DIR FONT.ttc... --texts DIR... --first-texts DIR...

Each FONT (a collection; the game draws with its first face) becomes OUT_DIR/<same name>: a
collection holding that one face with only the glyphs of the characters found in the texts
(every file under each DIR: the language files, layouts and the game's sources), printable
ASCII, and the shapes that go with them (ligatures, marks, vertical forms). The name stays,
so the game opens the cut font exactly as it opens the full one.

Each is also cut again into OUT_DIR/first/<same name> to the characters below the CJK blocks
(U+2E80) and those of the texts under --first-texts (the English language files, which name
the other languages in their own script): the font of the browser build's first load, before
the full one arrives.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = {".json", ".xml", ".txt", ".cpp", ".h", ".in"}
FIRST_BELOW = 0x2E80  # the CJK radicals, ideographs, kana, hangul and full-width forms on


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


def options():
    """How every cut of the game's fonts is made (web/font_pieces.py too)."""
    o = subset.Options()
    o.layout_features = ["*"]
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.notdef_outline = True
    o.glyph_names = False
    o.hinting = False  # the game draws large, unhinted text; hints are a third of a CJK font
    return o


def cut(src, dst, text):
    font = TTFont(src, fontNumber=0, lazy=False)
    sub = subset.Subsetter(options())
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
    ap.add_argument("--first-texts", nargs="+", required=True)
    args = ap.parse_args()
    text = "".join(sorted(characters(args.texts)))
    first_chars = characters(args.first_texts)
    first = "".join(c for c in text if ord(c) < FIRST_BELOW or c in first_chars)
    os.makedirs(os.path.join(args.out, "first"), exist_ok=True)
    for src in args.fonts:
        name = os.path.basename(src)
        dst = os.path.join(args.out, name)
        cut(src, dst, text)
        cut(src, os.path.join(args.out, "first", name), first)
        print(f"cut_fonts: {name} {os.path.getsize(src) // 1024} KB -> "
              f"{os.path.getsize(dst) // 1024} KB ({len(text)} characters), first load "
              f"{os.path.getsize(os.path.join(args.out, 'first', name)) // 1024} KB "
              f"({len(first)} characters)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
