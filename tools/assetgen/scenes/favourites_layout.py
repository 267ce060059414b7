#!/usr/bin/env python3
"""Writes the table's favourite bets layout assets/Prefabs/UI/FavouritesPanel.json (output
committed):

    python3 tools/assetgen/scenes/favourites_layout.py

The layout is stretched over the table (play_scene.py puts it under Canvas/TableParent as
"Favourites"): the button hangs from the bottom centre, left of the total bet plate (the
table's wide-screen shift moves it with the plate), and the drawer from the left edge, over
the wheel, where the racetrack opens too. See game/table/FavouritesPanel.h for what the
component finds.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
import play_scene as ps  # noqa: E402

T = "Textures/Table/"
U = "Textures/UI/"
I = "Textures/UI/Icons/"
GOLD = "#f3dc9a"
IVORY = "#f6efdc"
DARK = "#1b1208"
SLOTS = 6

# 16:9 reference units, centre origin, y up.
BUTTON = (-82.0, -180.0)     # left of the total bet plate (150, -180), 300 wide
DRAWER = ps.WHEEL_C          # over the wheel
DRAWER_SIZE = (480, 490)    # over the wheel's plate and its marker
ROW_TOP = 104                # centre of the first row; rows are 44 high, 48 apart
ROW_STEP = 48
ROW_SIZE = (440, 44)


def call(method, arg=None):
    c = {"target": "", "method": method}
    if arg is not None:
        c["arg"] = arg
    return [c]


def press(sprite, calls):
    return ps.button(sprite, sprite + "_pressed", None, calls)


def tool(name, x, colour, icon, method, slot, starts_typing=False):
    sprite = U + f"btn_square_{colour}"
    button = press(sprite, call(method, slot))
    if starts_typing:
        button["startsTyping"] = True  # the page focuses its text box within the tap
    return ps.node(name, x, 0, 32, 32, comps=[ps.image(sprite, ray=True), button],
                   kids=[ps.node("icon", 0, 1, 24, 24, comps=[ps.image(I + f"icon_{icon}")])])


def slot(i):
    y = ROW_TOP - ROW_STEP * i
    w, h = ROW_SIZE
    name = ps.node("name", -100, 0, 216, h,
                   comps=[ps.text("", 16, IVORY, outline="#000000aa", alignment="MiddleLeft",
                                  wrap=False)])
    total = ps.node("total", 66, 0, 84, h,
                    comps=[ps.text("", 16, GOLD, outline="#000000aa", alignment="MiddleRight",
                                   wrap=False)])
    return ps.node(f"slot{i}", 0, y, w, h,
                   comps=[ps.image(T + "fav_slot", ray=True),
                          {"type": "Button", "transition": "ColorTint",
                           "pressedColor": "#c8c8c8ff", "onClick": call("OnSlot", i)}],
                   kids=[name, total,
                         tool("rename", 132, "blue", "pencil", "OnRename", i, starts_typing=True),
                         tool("replace", 166, "green", "save_into", "OnReplace", i),
                         tool("del", 200, "red", "close", "OnDelete", i)])


def pill(name, colour, x, y, w, h, calls, key, fallback, size=20):
    sprite = U + f"btn_pill_{colour}"
    return ps.node(name, x, y, w, h, comps=[ps.image(sprite, ray=True), press(sprite, calls)],
                   kids=[ps.node("label", 0, 1, w - 20, h - 8,
                                 comps=ps.label(key, fallback, size, "#ffffff", "#000000"))])


def field():
    """The name field, moved over a row's name while it is edited."""
    return ps.node("field", 0, 0, 216, 34, active=False,
                   comps=[ps.image("", "#f6efdcff", ray=True),
                          {"type": "InputField", "textComponent": "drawer/field/Text",
                           "placeholder": "drawer/field/hint", "characterLimit": 24,
                           "transition": "None", "onEndEdit": call("OnRenamed")}],
                   kids=[ps.node("Text", 2, 0, 204, 30,
                                 comps=[ps.text("", 16, DARK, alignment="MiddleLeft",
                                                wrap=False)]),
                         ps.node("hint", 2, 0, 204, 30,
                                 comps=ps.label("Favourites.RenameHint", "Type a name", 16,
                                                "#8a8070", alignment="MiddleLeft"))])


def drawer():
    w, h = DRAWER_SIZE
    top = h / 2
    rows = [slot(i) for i in range(SLOTS)]
    confirm = ps.node("confirm", 0, -192, 440, 80, active=False,
                      kids=[ps.node("text", 0, 18, 440, 26,
                                    comps=[ps.text("", 17, IVORY, outline="#000000",
                                                   wrap=False)]),
                            pill("yes", "green", -70, -16, 124, 46, call("OnConfirm", 1),
                                 "Favourites.Yes", "Yes"),
                            pill("no", "grey", 70, -16, 124, 46, call("OnConfirm", 0),
                                 "Favourites.No", "No")])
    kids = [
        ps.node("title", 0, top - 45, 320, 40,
                comps=ps.label("Favourites.Title", "Favourite Bets", 24, GOLD, "#000000")),
        ps.node("close", w / 2 - 30, top - 30, 44, 44,
                comps=[ps.image(U + "btn_back", ray=True),
                       press(U + "btn_back", call("OnClose"))]),
        ps.node("hint", 0, top - 100, 400, 24,
                comps=ps.label("Favourites.Hint", "Tap a favourite to add its chips to the table",
                               15, IVORY, "#000000")),
        ps.node("slots", kids=rows),
        ps.node("status", 0, -174, 440, 22,
                comps=[ps.text("", 15, GOLD, outline="#000000", wrap=False)]),
        pill("saveBtn", "green", 0, -208, 230, 48, call("OnSave"), "Favourites.Save",
             "Save Table"),
        confirm,
        field(),
    ]
    x, y = DRAWER
    return ps.node("drawer", x + 640, y, w, h, anchor=[0, 0.5], active=False,
                   comps=[ps.image(T + "fav_drawer", ray=True)], kids=kids)


def button():
    x, y = BUTTON
    sprite = T + "fav_plate"
    return ps.node("favBtn", x, y + 360, 150, 52, anchor=[0.5, 0],
                   comps=[ps.image(sprite, ray=True), press(sprite, call("OnToggle"))],
                   kids=[ps.node("label", 24, 0, 96, 40,
                                 comps=ps.label("Favourites.Button", "Favourites", 17, GOLD,
                                                "#000000"))])


def layout():
    return ps.node("FavouritesPanel", anchor="stretch", comps=[{"type": "FavouritesPanel"}],
                   kids=[button(), drawer()],
                   **{"//": "Made by tools/assetgen/scenes/favourites_layout.py; edit that."})


def main():
    out = os.path.join(ROOT, "assets", "Prefabs", "UI", "FavouritesPanel.json")
    with open(out, "w") as fh:
        json.dump(layout(), fh, indent=1)
        fh.write("\n")
    print(out)


if __name__ == "__main__":
    main()
