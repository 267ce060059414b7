#!/usr/bin/env python3
"""What the game shows over every scene when the screen will not hold the table:
assets/Prefabs/UI/ScreenFitPanel.json. Run it after changing it; the output is committed.

    python3 tools/assetgen/scenes/screen_fit_layout.py

A full-screen felt cover that takes every touch, with a picture, a title and a line: "Turn
your device" on an upright screen, "Make the window larger" in a window too small to read.
ScreenFitPanel shows the one that applies. Its root carries a Canvas of its own, so it is laid
out for the screen it covers whatever the scene below it does; the texts are large because an
upright phone or a tiny window draws the 1280 x 720 reference small."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import menu_layouts as ml  # noqa: E402

U = "Textures/UI/"


def notice(name, picture, title_key, desc_key):
    return ml.node(name, 0, 0, 1100, 620, active=False,
                   kids=[ml.node("picture", 0, 130, 375, 300, comps=[ml.image(U + picture)]),
                         ml.node("title", 0, -70, 1100, 84,
                                 comps=ml.label(title_key, 64, "#ffe6a0", "Title", wrap=False,
                                                bestFit=True, minFontSize=32)),
                         ml.node("desc", 0, -190, 1000, 140,
                                 comps=ml.label(desc_key, 40, wrap=True))])


def screen_fit_panel():
    cover = ml.node("cover", anchor="stretch",
                    comps=[ml.image("", color="#06160ef8", ray=True)])
    kids = [cover, notice("turn", "turn_device", "Turn.Title", "Turn.Desc"),
            notice("small", "window_larger", "Turn.SmallTitle", "Turn.SmallDesc")]
    comps = [{"type": "Canvas"},
             {"type": "ScreenFitPanel", "TurnGo": "turn", "SmallGo": "small"}]
    doc = ml.layout("ScreenFitPanel", comps, kids)
    doc["//"] = "Made by tools/assetgen/scenes/screen_fit_layout.py; edit that, not this file."
    return doc


def main():
    ml.write("Prefabs/UI/ScreenFitPanel.json", screen_fit_panel())


if __name__ == "__main__":
    main()
