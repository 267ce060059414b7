#!/usr/bin/env python3
"""Writes the tutorial scene assets/Scenes/TutorialScene.json and its guide layout
assets/Prefabs/UI/TutorialPanel.json (output committed).

    python3 tools/assetgen/scenes/tutorial_scene.py

The scene is the table of play_scene.py with the tutorial's controller on "Canvas": its
spin and back buttons call TutorialScene.OnClick (1 spin, 0 leave), the spots take drags
only (a tap would bet past the tutorial's steps), rebet, clear and autoplay are not there
(clearing the bet on red would leave the spin step with nothing to spin, and autoplay would
spin past the steps), a hidden pointing hand lies over the table, and the favourite bets
are left out. Rerun it after play_scene.py changes.

The guide's small page sits at the lower left, over the rebet corner and the foot of the
wheel, clear of the first tray chip, the board and the spin button; at the spin step the
controller lifts it by 200.
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
import play_scene as ps  # noqa: E402

D = "Textures/Dialog/"
U = "Textures/UI/"
GOLD = "#f3dc9a"

# The hand picture is 96 x 110 with its fingertip at (30, 10) from the top left; the pivot
# (y up) sits on the fingertip, so the hand points at the position it is moved to.
HAND_SIZE = (96, 110)
HAND_PIVOT = [round(30 / 96, 4), round(1 - 10 / 110, 4)]

# The small page: guide_panel (760 x 200) at 0.7, its dealer medallion at the left.
PAGE_SCALE = 0.70
PAGE_SIZE = (round(760 * PAGE_SCALE), round(200 * PAGE_SCALE))
# Hung from the lower left corner, so wider screens keep it in the corner beside the tray.
PAGE_POS = (-370 + 640, -286 + 360)


def walk(n):
    yield n
    for k in n.get("children", []):
        yield from walk(k)


def find(root, path):
    n = root
    for part in path.split("/"):
        n = next(k for k in n.get("children", []) if k["name"] == part)
    return n


def exists(canvas, path):
    """Whether the node at `path` ("Canvas/TableParent/...") is in the tree under `canvas`."""
    try:
        find(canvas, path.split("/", 1)[1])
        return True
    except StopIteration:
        return False


def component(n, type_name):
    return next(c for c in n.get("components", []) if c["type"] == type_name)


def tutorial_scene():
    scene = copy.deepcopy(ps.scene())
    canvas = scene["roots"][0]
    table = component(canvas, "PlayScene")
    table["type"] = "TutorialScene"
    table["Hand"] = "Canvas/Hand"
    tp = find(canvas, "TableParent")
    component(find(tp, "spinBtn"), "Button")["onClick"] = [
        {"target": "Canvas", "method": "OnClick", "arg": 1}]
    component(find(canvas, "InfoParent/backBtn"), "Button")["onClick"] = [
        {"target": "Canvas", "method": "OnClick", "arg": 0}]
    for spot in walk(find(tp, "ColliderLayer")):
        for c in spot.get("components", []):
            if c["type"] == "Button":
                c.pop("onClick", None)
    # Nor the favourite bets: the steps place their own chips; nor the quick spin switch: the
    # guided round always runs in full.
    removed = ("rebetBtn", "clearbetBtn", "Favourites", "autoplayBtn", "quickBtn")
    tp["children"] = [k for k in tp["children"] if k["name"] not in removed]
    # No autoplay either: it would spin past the steps.
    canvas["children"] = [k for k in canvas["children"] if k["name"] != "Autoplay"]
    # The wide-screen shift moves only the parts the tutorial's table still has.
    shift = component(tp, "TableWideShift")
    for group in ("targets", "column"):
        if group in shift:
            shift[group] = [t for t in shift[group] if exists(canvas, t)]
    hand = ps.node("Hand", 0, 0, *HAND_SIZE, comps=[ps.image(D + "hand")], pivot=HAND_PIVOT,
                   active=False)
    # The top bar's reward widgets would sit under the guide's Skip button and open dialogs
    # over the guide; a new player has nothing to collect there yet.
    rewards = ("VideoAdController", "FavoBoxController", "GiftBoxController")
    canvas["children"] = [k for k in canvas["children"] if k["name"] not in rewards]
    for name in rewards:
        table.pop(name, None)
    kids = canvas["children"]
    kids.insert(next(i for i, k in enumerate(kids) if k["name"] == "MoveLayer") + 1, hand)
    scene["//"] = "Made by tools/assetgen/scenes/tutorial_scene.py; edit that, not this file."
    return scene


# ---- The guide ---------------------------------------------------------------------------
def label(key, size, color="#ffffff", style="Normal", outline=None, **fields):
    t = {"type": "Text", "text": "", "fontSize": size, "color": color, "wrap": True}
    if outline:
        t.update(outline=True, outlineColor=outline, outlineWidth=2)
    t.update(fields)
    comps = [t, {"type": "FontHelper", "style": style}]
    if key:
        comps.append({"type": "LanguageText", "File": "Common", "Key": key})
    return comps


def pill(name, colour, x, y, w, h, arg, key, size, text_color, **extra):
    sprite = U + f"btn_pill_{colour}"
    return ps.node(name, x, y, w, h,
                   comps=[{"type": "Image", "sprite": sprite},
                          {"type": "Button", "transition": "SpriteSwap",
                           "pressedSprite": sprite + "_pressed", "disabledColor": "#8a8a8aff",
                           "onClick": [{"target": "", "method": "OnClick", "arg": arg}]}],
                   kids=[ps.node("label", comps=label(key, size, text_color, "Title"),
                                 anchor="stretch")], **extra)


def first_panel():
    """The large page of the first and the last step: the dealer beside a card with the
    step's text and the button that moves on."""
    card = ps.node("card", 120, 0, 560, 360, comps=[{"type": "Image", "sprite": D + "panel_small"}],
                   kids=[ps.node("Text", 0, 36, 460, 210,
                                 comps=label("", 28, "#f6efdc", outline="#1b1208",
                                             alignment="MiddleCenter")),
                         pill("nextBtn", "green", 0, -118, 260, 80, 1, "Tutorial.Next", 30,
                              "#ffffff")])
    dealer = ps.node("dealer", -290, -10, 260, 340,
                     comps=[{"type": "Image", "sprite": D + "guide_dealer",
                             "raycastTarget": False}])
    return ps.node("FirstPanel", 0, -10, 900, 420, kids=[dealer, card], active=False)


def next_panel():
    """The small page: the dealer standing in the medallion, the title and text to its
    right, and Next as a tab on the page's upper right edge."""
    w, h = PAGE_SIZE
    s = PAGE_SCALE
    left = -w / 2
    text_l, text_r = left + 200 * s - 4, left + 730 * s
    tx, tw = (text_l + text_r) / 2, text_r - text_l
    medal_x = left + 100 * s
    dealer_h = 162
    dealer = ps.node("dealer", medal_x, -h / 2 + dealer_h / 2 + 4, round(dealer_h * 260 / 340),
                     dealer_h, comps=[{"type": "Image", "sprite": D + "guide_dealer",
                                       "raycastTarget": False}])
    title = ps.node("title", tx, h / 2 - 26, tw, 34,
                    comps=label("", 24, GOLD, "Title", outline="#000000",
                                alignment="MiddleLeft"))
    desc = ps.node("desc", tx, -14, tw, 92,
                   comps=label("", 17, "#ffffff", alignment="UpperLeft"))
    nxt = pill("nextBtn", "green", w / 2 - 78, h / 2 + 20, 140, 50, 1, "Tutorial.Next", 22,
               "#ffffff")
    return ps.node("NextPanel", *PAGE_POS, w, h,
                   comps=[{"type": "Image", "sprite": D + "guide_panel"}],
                   kids=[title, desc, dealer, nxt], anchor=[0, 0], active=False)


def tutorial_panel():
    mask = ps.node("mask", comps=[{"type": "Image", "color": "#000000b4"}], anchor="stretch",
                   active=False)
    skip = pill("skipBtn", "grey", 0, -42, 170, 58, 2, "Tutorial.Skip", 24, "#ffffff",
                anchor=[0.5, 1])
    root = ps.node("TutorialPanel", anchor="stretch",
                   comps=[{"type": "TutorialPanel",
                           "FirstPanel": "FirstPanel",
                           "NextPanel": "NextPanel",
                           "MaskObj": "mask",
                           "FirstPanelText": "FirstPanel/card/Text",
                           "TitleText": "NextPanel/title",
                           "DescText": "NextPanel/desc",
                           "NextButton": "NextPanel/nextBtn",
                           "SkipButton": "skipBtn",
                           "FirstButtonText": "FirstPanel/card/nextBtn/label"}],
                   kids=[mask, first_panel(), next_panel(), skip])
    root["//"] = "Made by tools/assetgen/scenes/tutorial_scene.py; edit that, not this file."
    return root


def write(path, doc):
    with open(path, "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
    print(path)


def main():
    write(os.path.join(ROOT, "assets", "Scenes", "TutorialScene.json"), tutorial_scene())
    write(os.path.join(ROOT, "assets", "Prefabs", "UI", "TutorialPanel.json"), tutorial_panel())


if __name__ == "__main__":
    main()
