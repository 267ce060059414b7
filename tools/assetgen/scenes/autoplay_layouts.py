#!/usr/bin/env python3
"""The autoplay chooser over the table: assets/Prefabs/UI/AutoplayPanel.json. Run it after
changing it; the output is committed.

    python3 tools/assetgen/scenes/autoplay_layouts.py

Three rows of four option chips on the medium panel (rounds, the balance limit, the win
limit), each row's caption at its left, Start below. AutoplayPanel writes the chips' labels
(the round counts, "Off" and the amounts) and marks the chosen one. Positions are layout
units of the 1280 x 720 reference, y up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import menu_layouts as ml  # noqa: E402

U = "Textures/UI/"
CHIP = (104, 56)
CHIP_X = (-44, 66, 176, 286)
ROW_Y = {"rounds": 108, "below": 24, "win": -60}
CAPTION = (-212, 214)  # centre x and width of the captions' column


def chip_row(name, method, caption_key):
    y = ROW_Y[name]
    kids = [ml.node("caption", CAPTION[0], 0, CAPTION[1], 64,
                    comps=ml.label(caption_key, 21, alignment="MiddleLeft"))]
    for i, x in enumerate(CHIP_X):
        sprite = U + "btn_choice_grey"
        kids.append(ml.node(f"c{i}", x, 0, *CHIP,
                            comps=[ml.image(sprite, ray=True),
                                   ml.button(sprite, ml.click("", method, i), pressed=False)],
                            kids=[ml.node("label", 0, 2, CHIP[0] - 8, 40, comps=ml.text(
                                "", 19, "#ffffff", "Title", wrap=False))]))
    return ml.node(name, 0, y, 0, 0, kids=kids)


def autoplay_panel():
    rows = [chip_row("rounds", "OnRounds", "Autoplay.Rounds"),
            chip_row("below", "OnBelow", "Autoplay.StopBelow"),
            chip_row("win", "OnWin", "Autoplay.StopWin")]
    # What else ends a run, said before it starts (a level-up's dialog, a finished achievement
    # step and any other dialog stop it too).
    also = ml.node("alsoStops", 0, -112, 640, 30,
                   comps=ml.label("Autoplay.AlsoStops", 18, "#e8dcb8", wrap=False, bestFit=True,
                                  minFontSize=14))
    panel = ml.node("panel", 0, 0, 720, 500, comps=[ml.image(ml.D + "panel_medium", ray=True)],
                    kids=[ml.ribbon("Autoplay.Title", 220)] + rows + [also] + [
                        ml.pill("startBtn", 0, -186, 220, 70, "green", "Autoplay.Start",
                                ml.click("", "OnClick", 1), size=26),
                        ml.close_button(336, 226)])

    def refs(row):
        return [f"panel/{row}/c{i}" for i in range(len(CHIP_X))]
    comps = [{"type": "AutoplayPanel", "RoundButtons": refs("rounds"),
              "BelowButtons": refs("below"), "WinButtons": refs("win"),
              "SelectedSprite": U + "btn_choice_gold", "IdleSprite": U + "btn_choice_grey"}]
    doc = ml.layout("AutoplayPanel", comps, [ml.mask(), panel])
    doc["//"] = "Made by tools/assetgen/scenes/autoplay_layouts.py; edit that, not this file."
    return doc


def main():
    ml.write("Prefabs/UI/AutoplayPanel.json", autoplay_panel())


if __name__ == "__main__":
    main()
