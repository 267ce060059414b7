#!/usr/bin/env python3
"""The menu scene and the dialogs of the menu, the levels and the table's side panels:
assets/Scenes/MenuScene.json and assets/Prefabs/UI/{SettingPanel, LevelUpPanel, LevelTipPanel,
HistoryPanel, FairnessPanel, PayTablePanel}.json. Run it after changing it; the output is committed.

Positions are layout units of the 1280 x 720 reference, y up, relative to the parent's pivot
(see docs/engine.md)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from wheels import AMERICAN, ZEROS as ZERO_POCKETS, num_text  # noqa: E402
from scene_nodes import (balance_meteor, chip_flight, emitter, image,  # noqa: E402,F401
                         level_bar_effects, node)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))

U = "Textures/UI/"
D = "Textures/Dialog/"
M = "Textures/Menu/"
S = "Textures/Setting/"
ICON = "Textures/UI/Icons/"
CREAM = "#f6efdc"
GOLD = "#ffd54f"
INK = "#1b1208"


# ---- Node helpers ------------------------------------------------------------------------
# node() and image() come from scene_nodes.


def text(s="", size=24, color=CREAM, style="Normal", outline=True, **fields):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color}
    if outline:
        c.update({"outline": True, "outlineColor": INK, "outlineWidth": 2})
    c.update(fields)
    return [c, {"type": "FontHelper", "style": style}]


def label(key, size=24, color=CREAM, style="Normal", outline=True, **fields):
    return text("", size, color, style, outline, **fields) + [
        {"type": "LanguageText", "File": "Common", "Key": key}]


def click(target, method, arg=None):
    call = {"target": target, "method": method}
    if arg is not None:
        call["arg"] = arg
    return [call]


def button(sprite, calls, pressed=True):
    b = {"type": "Button", "onClick": calls}
    if pressed:
        b.update({"transition": "SpriteSwap", "pressedSprite": sprite + "_pressed"})
    else:
        b["disabledColor"] = "#7a7a7aff"
    return b


def icon_button(name, sprite, x, y, size, calls, **extra):
    return node(name, x, y, size, size, comps=[image(sprite, ray=True), button(sprite, calls)],
                **extra)


def pill(name, x, y, w, h, colour, key, calls, size=22):
    sprite = U + "btn_pill_" + colour
    dark = colour in ("gold", "grey")
    return node(name, x, y, w, h, comps=[image(sprite, ray=True), button(sprite, calls)],
                kids=[node("label", anchor="stretch",
                           comps=label(key, size, "#3a2200" if dark else "#ffffff", "Title",
                                       outline=not dark))])


def mask():
    return node("mask", anchor="stretch",
                comps=[image("", color="#000000b4", ray=True), {"type": "MaskHelper"}])


def ribbon(key, y, width=440):
    return node("ribbon", 0, y, width, 84, comps=[image(D + "title_ribbon")],
                kids=[node("title", 0, 8, width * 0.6, 52, comps=label(key, 28, "#ffe6a0", "Title",
                                                                       wrap=False))])


def close_button(x, y, target=""):
    return icon_button("closeBtn", D + "btn_close", x, y, 72, click(target, "OnClick", 0))


def layout(name, comps, kids):
    return {"name": name, "anchor": "stretch", "components": comps, "children": kids}


# ---- Menu scene --------------------------------------------------------------------------
CELL = (286, 396)  # a 260 x 360 card at 1.1
ENTRY = 380        # cell plus spacing
PAD = (ENTRY * 1 + 60 - (ENTRY - CELL[0]) - CELL[0]) / 2  # so that n entries span n*380 + 60


def entry(name, index, card, title_key, with_bets=False, kids=()):
    # The card's text plate lies at y 270..336 of 360 from its top: the name above 303 and the
    # bet range below, scaled with the card.
    s = CELL[1] / 360
    top = CELL[1] / 2
    name_y = top - (270 + 303) / 2 * s
    bets_y = top - (303 + 336) / 2 * s
    content = [node("name", 0, name_y if with_bets else (top - 303 * s), 250, 34,
                    comps=label(title_key, 24 if with_bets else 26, "#fff4d6", "Title",
                                wrap=False))]
    room = {"type": "RoomItem", "SceneIndex": index, "Btn": "."}
    if with_bets:
        content.append(node("bets", 0, bets_y, 250, 30, comps=text("", 21, GOLD, "Normal")))
        # The wheel the room is played on, on a plate at the card's top.
        content.append(node("wheel", 0, top - 30, 170, 34, comps=[image(D + "notice_plate")],
                            kids=[node("label", anchor="stretch",
                                       comps=label("Menu.WheelAmerican", 19, "#fff4d6",
                                                   wrap=False))]))
    comp = [image(M + card, ray=True), button(M + card, click(".", "OnClick"), pressed=False),
            room]
    n = node(name, 0, 0, CELL[0], CELL[1], comps=comp, kids=content + list(kids))
    return n


def fix_refs(entry_node, path):
    """RoomItem references are paths from the scene's top."""
    for c in entry_node["components"]:
        if c["type"] == "RoomItem":
            c["Btn"] = path
            if any(k["name"] == "bets" for k in entry_node["children"]):
                c["BetValueText"] = path + "/bets"
                c["WheelText"] = path + "/wheel/label"
        if c["type"] == "Button":
            c["onClick"][0]["target"] = path
            c["onClick"][0]["component"] = "RoomItem"


def menu_scene():
    content_path = "Canvas/RoomItems/Viewport/Content"
    hand = node("hand", 100, -40, 96, 110, active=False,
                comps=[image(D + "hand")])
    entries = [
        entry("Room0", 0, "room_0", "Room.Name0", True, [hand]),
        entry("Room1", 1, "room_1", "Room.Name1", True),
        entry("Room2", 2, "room_2", "Room.Name2", True),
        entry("Room3", 3, "room_3", "Room.Name3", True),
        entry("Favo", 4, "entry_favo", "Menu.Favo"),
        entry("MoreGames", 5, "entry_moregames", "Menu.MoreGames"),
        entry("Promo0", 6, "promo_0", "Menu.Promo0"),
        entry("Promo1", 7, "promo_1", "Menu.Promo1"),
        entry("Promo2", 8, "promo_2", "Menu.Promo2"),
    ]
    for e in entries:
        fix_refs(e, content_path + "/" + e["name"])
    n = len(entries)
    pad = (ENTRY * n + 60 - (n * CELL[0] + (n - 1) * (ENTRY - CELL[0]))) / 2
    content = node("Content", 0, 0, ENTRY * n + 60, 497, anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                   pivot=[0, 0.5],
                   comps=[{"type": "GridLayoutGroup", "cellSize": list(CELL),
                           "spacing": [ENTRY - CELL[0], 0], "paddingLeft": pad,
                           "paddingRight": pad, "paddingTop": (497 - CELL[1]) / 2,
                           "constraint": "FixedRowCount", "constraintCount": 1}],
                   kids=entries)
    viewport = node("Viewport", 0, 0, 1263, 520, comps=[{"type": "RectMask"}], kids=[content])
    # Arrows at the list's edges while entries lie beyond the view that way (on a wide screen
    # the four rooms fill the width exactly and the album waits off screen right).
    hint_click = lambda d: [{"target": "Canvas/RoomItems", "component": "ScrollHint",  # noqa
                             "method": "Page", "arg": d}]
    arrows = [node("moreLeft", 44, 0, 72, 72, anchor=[0, 0.5], rotation=180, active=False,
                   comps=[image(M + "more_arrow", ray=True),
                          button(M + "more_arrow", hint_click(-1), pressed=False)]),
              node("moreRight", -44, 0, 72, 72, anchor=[1, 0.5], active=False,
                   comps=[image(M + "more_arrow", ray=True),
                          button(M + "more_arrow", hint_click(1), pressed=False)])]
    rooms = node("RoomItems", 0, -18, 1280, 520,
                 comps=[image("", color="#00000000", ray=True),
                        {"type": "ScrollRect", "content": content_path, "horizontal": True,
                         "vertical": False, "clip": False},
                        {"type": "ScrollHint", "scroll": "Canvas/RoomItems",
                         "left": "Canvas/RoomItems/moreLeft",
                         "right": "Canvas/RoomItems/moreRight"}],
                 kids=[viewport] + arrows)

    glow, sparkle = level_bar_effects("Canvas/LevelInfo/")
    level = node("LevelInfo", 250, -43, 300, 48, anchor=[0, 1],
                 comps=[image(U + "level_frame", ray=True),
                        {"type": "Button", "transition": "None",
                         "onClick": click("Canvas/LevelInfo", "OnClick")},
                        {"type": "LevelInfo", "LevelText": "Canvas/LevelInfo/badge/LevelText",
                         "LevelBar": "Canvas/LevelInfo/LevelBar",
                         "CurLevelEffectBe": "Canvas/LevelInfo/LevelBar/glow",
                         "LevelParticleMeteor": "Canvas/LevelInfo/sparkle"}],
                 kids=[node("LevelBar", 12, -1, 260, 22,
                            comps=[image(U + "level_fill", imageType="Filled", fillAmount=0)],
                            kids=[glow]),
                       node("badge", -124, 0, 44, 44,
                            # Four-digit levels shrink to stay on the badge.
                            kids=[node("LevelText", 0, 0, 34, 30,
                                       comps=text("1", 20, "#ffffff", "Title", wrap=False,
                                                  bestFit=True, minFontSize=12))]),
                       sparkle])
    chip = node("ChipInfo", -330, -43, 300, 64, anchor=[1, 1],
                comps=[image(U + "balance_frame", ray=True),
                       {"type": "Button", "transition": "None",
                        "onClick": click("Canvas/ChipInfo", "OnClick")},
                       {"type": "ChipInfo", "ChipText": "Canvas/ChipInfo/ChipText",
                        "Icon": "Canvas/ChipInfo/Icon",
                        "ParticleMeteor": "Canvas/ChipInfo/meteor"}],
                kids=[balance_meteor("Canvas/ChipInfo/meteor", -118),
                      node("Icon", -118, 0, 48, 48, comps=[image(U + "coin")]),
                      node("ChipText", 7, 0, 186, 40,
                           comps=text("0", 28, "#ffffff", "Title", wrap=False))])
    logo = node("logo", 0, -62, 198, 110, anchor=[0.5, 1], comps=[image(M + "logo")])
    menu_click = lambda i: click("Canvas", "OnClick", i)  # noqa: E731
    top = [icon_button("quitBtn", U + "btn_quit", 48, -43, 72, menu_click(0), anchor=[0, 1]),
           level, logo, chip,
           icon_button("shopBtn", U + "btn_shop", -130, -43, 72, menu_click(2), anchor=[1, 1]),
           icon_button("settingBtn", U + "btn_settings", -50, -43, 72, menu_click(5),
                       anchor=[1, 1])]
    # The neighbour controls sit in the bottom bar; their own components attach here.
    bottom = [
        # The achievements and free-bonus buttons are the reward layouts.
        node("AchieveController", layout="Prefabs/UI/AchieveController"),
        node("BonusController", layout="Prefabs/UI/BonusController"),
        # The menu's video offer: its controller takes the click and sweeps a light over it.
        node("VideoAdController", -60, 40, 72, 72, anchor=[1, 0],
             comps=[image(U + "btn_video", ray=True),
                    button(U + "btn_video",
                           [{"target": "Canvas/VideoAdController",
                                   "component": "MenuVideoAdController",
                                   "method": "OnClick"}]),
                    {"type": "MenuVideoAdController",
                     "spineLight": "Canvas/VideoAdController/shine/light"}],
             # The sweep is clipped to a 46 x 72 window and the light is short, so every lit
             # point stays within 34 of the centre: inside the round button, never a
             # rectangle beyond its rim.
             kids=[node("shine", 0, 0, 46, 72, comps=[{"type": "RectMask"}],
                        kids=[node("light", -70, 0, 12, 50, rotation=-20,
                                   comps=[{"type": "Image", "color": "#fff6d070",
                                           "raycastTarget": False}])]),
                   node("label", -128, 0, 170, 40,
                        comps=label("Menu.FreeChips", 22, alignment="MiddleRight",
                                    wrap=False))]),
    ]
    # Just above the bottom gold band of the background, which stretches with the screen's
    # height (84 of 720 from the bottom): on 4:3 a fixed offset would put the hint on the band.
    band = 84 / 720
    hint = node("hint", 0, 22, 700, 30, anchorMin=[0.5, band], anchorMax=[0.5, band],
                comps=label("Menu.TapToStart", 22, "#fff4d6", wrap=False))
    rooms_list = [content_path + "/" + e["name"] for e in entries]
    controller = {"type": "MenuScene", "ChipInfo": "Canvas/ChipInfo",
                  "LevelInfo": "Canvas/LevelInfo",
                  "HandAnimator": content_path + "/Room0/hand",
                  "RoomItemsRect": "Canvas/RoomItems",
                  "RoomItemsViewportRect": "Canvas/RoomItems/Viewport",
                  "RoomItemsContentRect": content_path, "RoomItemList": rooms_list,
                  "BonusController": "Canvas/BonusController",
                  "VideoAdController": "Canvas/VideoAdController",
                  "AchieveController": "Canvas/AchieveController"}
    bg = node("bg", anchor="stretch", comps=[image(M + "bg_menu")])
    # The wheel of the rooms: two tabs between the logo and the cards.
    wc = "Canvas/WheelChoice"
    tabs = [node(name, x, 0, 200, 46,
                 comps=[image(D + ("tab_on" if index == 0 else "tab_off"), ray=True),
                        {"type": "Button", "onClick": click(wc, "OnClick", index)}],
                 kids=[node("label", anchor="stretch",
                            comps=label(key, 21, "#fff4d6", "Title", wrap=False))])
            for name, x, index, key in (("american", -102, 0, "Menu.WheelAmerican"),
                                        ("european", 102, 1, "Menu.WheelEuropean"))]
    wheel_choice = node("WheelChoice", 0, 212, 408, 46, kids=tabs,
                        comps=[{"type": "WheelChoice", "AmericanTab": wc + "/american",
                                "EuropeanTab": wc + "/european",
                                "AmericanLabel": wc + "/american/label",
                                "EuropeanLabel": wc + "/european/label", "OnSprite": D + "tab_on",
                                "OffSprite": D + "tab_off"}])
    canvas = node("Canvas", comps=[{"type": "Canvas"}, controller],
                  kids=[bg, rooms, wheel_choice] + top + bottom + [hint] +
                  [node("AchieveFinishBanner", layout="Prefabs/UI/AchieveFinishBanner")])
    return {"//": "Made by tools/assetgen/scenes/menu_layouts.py; edit that, not this file.",
            "roots": [canvas]}


# ---- Settings dialog ---------------------------------------------------------------------
def setting_panel():
    def cell(name, x, y, picture, key, index, picture_size=96):
        return node(name, x, y, 200, 150,
                    kids=[node("btn", 0, 22, picture_size, picture_size,
                               comps=[image(picture, ray=True),
                                      {"type": "Button", "onClick": click("", "OnClick", index)}]),
                          node("label", 0, -52, 200, 34, comps=label(key, 22, wrap=False))])

    def square(name, x, y, icon, key, index):
        sprite = U + "btn_square_blue"
        return node(name, x, y, 200, 150,
                    kids=[node("btn", 0, 22, 96, 96,
                               comps=[image(sprite, ray=True), button(sprite,
                                                                       click("", "OnClick",
                                                                             index))],
                               kids=[node("icon", 0, 0, 60, 60, comps=[image(ICON + icon)])]),
                          node("label", 0, -52, 200, 34, comps=label(key, 22, wrap=False))])

    def switch(name, x, y, key, index):
        # The whole plate is the button: the label, the switch and its state in words.
        return node(name, x, y, 210, 96,
                    comps=[image("", color="#00000000", ray=True),
                           {"type": "Button", "transition": "None",
                            "onClick": click("", "OnClick", index)}],
                    kids=[node("label", 0, 24, 210, 32, comps=label(key, 20, wrap=False)),
                          node("switch", -38, -20, 104, 48, comps=[image(D + "toggle_off")]),
                          node("state", 52, -20, 70, 32,
                               comps=label("Setting.Off", 20, alignment="MiddleLeft",
                                           wrap=False))])

    top, mid, low = 125, -25, -168
    grid = [
        cell("music", -300, top, S + "sp_music", "Setting.Music", 1),
        cell("sound", -100, top, S + "sp_sound", "Setting.Sound", 2),
        node("language", 100, top, 200, 150,
             kids=[node("btn", 0, 22, 120, 96,
                        comps=[image(U + "btn_square_blue", ray=True),
                               button(U + "btn_square_blue", click("", "OnClick", 3))],
                        kids=[node("flag", 0, 0, 84, 56, comps=[image(S + "English")])]),
                   node("label", 0, -52, 200, 34, comps=label("Setting.Language", 22,
                                                              wrap=False))]),
        square("contact", 300, top, "icon_mail", "Setting.Contact", 4),
        square("rate", -200, mid, "icon_rate", "Setting.Rate", 5),
        square("moregames", 0, mid, "icon_grid", "Setting.MoreGames", 6),
        square("tutorial", 200, mid, "icon_book", "Setting.Tutorial", 7),
        # The comfort switches, on a band of their own below the buttons.
        node("comfort", 0, low, 840, 104, comps=[image(D + "list_row_thin")]),
        switch("motion", -315, low, "Setting.ReducedMotion", 8),
        switch("contrast", -105, low, "Setting.HighContrast", 9),
        switch("numbers", 105, low, "Setting.LargerNumbers", 10),
        switch("quickspin", 315, low, "Setting.QuickSpin", 11),
    ]
    langs = []
    for i, lang in enumerate(("English", "Chinese", "Traditional")):
        path = "panel/LanguageChangeObj/" + lang
        langs.append(node(lang, 0, 90 - i * 90, 360, 80,
                          comps=[image(D + "list_row_thin_alt" if i % 2 else D + "list_row_thin",
                                       ray=True),
                                 {"type": "Button", "onClick": click(path, "OnClick")},
                                 {"type": "LanguageBtn", "Language": lang,
                                  "CountryIcon": path + "/flag", "languageText": path + "/name",
                                  "SelectImage": path + "/tick"}],
                          kids=[node("flag", -130, 0, 72, 48, comps=[image(S + lang)]),
                                node("name", 10, 0, 180, 40,
                                     comps=label("Language." + lang, 26, wrap=False)),
                                node("tick", 140, 0, 40, 40, active=lang == "English",
                                     comps=[image(S + "select_tick")])]))
    chooser = node("LanguageChangeObj", 0, 0, 960, 600, active=False,
                   comps=[image("", color="#000000a0", ray=True), {"type": "MaskHelper"}],
                   kids=[node("plate", 0, 0, 420, 320, comps=[image(D + "panel_small")])] + langs)
    panel = node("panel", 0, 0, 900, 560, comps=[image(D + "panel_large", ray=True)],
                 kids=[ribbon("Setting.Title", 272)] + grid + [
                     node("version", 0, -240, 400, 30,
                          kids=[node("caption", -84, 0, 160, 30,
                                     comps=label("Setting.Version", 20, "#d9c9a3",
                                                 alignment="MiddleRight", wrap=False)),
                                node("value", 64, 0, 120, 30,
                                     comps=text("1.2.3", 20, "#d9c9a3",
                                                alignment="MiddleLeft", wrap=False))]),
                     close_button(430, 262), chooser])
    comps = [{"type": "SettingPanel", "MusicImage": "panel/music/btn",
              "SoundImage": "panel/sound/btn", "CountryImage": "panel/language/btn/flag",
              "LanguageChangeObj": "panel/LanguageChangeObj", "VersionText": "panel/version/value",
              "MotionImage": "panel/motion/switch", "MotionText": "panel/motion/state",
              "ContrastImage": "panel/contrast/switch", "ContrastText": "panel/contrast/state",
              "NumbersImage": "panel/numbers/switch", "NumbersText": "panel/numbers/state",
              "QuickSpinImage": "panel/quickspin/switch",
              "QuickSpinText": "panel/quickspin/state"}]
    return layout("SettingPanel", comps, [mask(), panel])


# ---- Level dialogs -----------------------------------------------------------------------
def level_up_panel():

    panel = node("panel", 0, -20, 720, 460, comps=[image(D + "panel_medium", ray=True)],
                 kids=[
                     node("lightbg", 0, 150, 400, 400, scale=0.35,
                          comps=[image("Textures/Effects/light_rays")]),
                     emitter("stars", "panel/stars", "ParticleLevelUp", 12, 40, y=150, w=0, h=0),
                     node("badge", 0, 40, 200, 200, comps=[image("Textures/LevelUp/badge")],
                          kids=[node("level", 0, 0, 120, 80,
                                     comps=text("", 64, "#ffffff", "Title", wrap=False))]),
                     node("rewardCaption", 0, -90, 500, 34, comps=label("LevelUp.Reward", 24)),
                     node("reward", 10, -132, 360, 48,
                          kids=[node("coin", -120, 0, 44, 44, comps=[image(U + "coin")]),
                                node("value", 20, 0, 240, 48,
                                     comps=text("", 36, GOLD, "Title", wrap=False))]),
                     chip_flight("chips", "panel/chips", kind="ParticlesChipLevelUpCollect",
                                 y=-132),
                     pill("collectBtn", 0, -196, 220, 64, "green", "LevelUp.Collect",
                          click("", "OnBtnClick", 0)),
                 ])
    # The banner flies in over the panel and settles at 270 at a third of its size, so it is
    # drawn large: 1500 x 400 ends as 525 x 140.
    banner = node("topBg", 0, 0, 1500, 400, comps=[image("Textures/LevelUp/banner")],
                  kids=[node("title", 0, 0, 1050, 175,
                             comps=label("LevelUp.Title", 120, "#fff4d6", "Title",
                                         wrap=False))])
    comps = [{"type": "LevelUpPanel", "LevelUpText": "panel/badge/level",
              "RewardText": "panel/reward/value", "topBg": "topBg", "lightbg": "panel/lightbg",
              "ParticleLevelUp": "panel/stars",
              "ChipAdCollect": "panel/chips"}]
    return layout("LevelUpPanel", comps, [mask(), panel, banner])


def level_tip_panel():
    panel = node("panel", 0, 0, 540, 340, comps=[image(D + "panel_small", ray=True)],
                 kids=[ribbon("LevelTip.Title", 165),
                       node("next", -150, 40, 120, 120, comps=[image("Textures/LevelUp/badge")],
                            kids=[node("level", 0, 0, 80, 50,
                                       comps=text("", 36, "#ffffff", "Title", wrap=False))]),
                       node("exp", 70, 60, 300, 60, comps=text("", 24, CREAM, wrap=True)),
                       node("tip", 70, 0, 300, 40, comps=text("", 22, "#d9c9a3", wrap=True)),
                       node("reward", 70, -44, 300, 44,
                            kids=[node("coin", -100, 0, 40, 40, comps=[image(U + "coin")]),
                                  node("chips", 20, 0, 200, 44,
                                       comps=text("", 30, GOLD, "Title", wrap=False,
                                                  alignment="MiddleLeft"))]),
                       pill("okBtn", 0, -118, 180, 56, "gold", "OK",
                            click("", "OnBtnClick", 0)),
                       icon_button("closeBtn", D + "btn_close", 262, 160, 72,
                                   click("", "OnBtnClick", 0))])
    comps = [{"type": "LevelTipPanel", "ExpTipText": "panel/exp", "LevelTipText": "panel/tip",
              "ChipCounText": "panel/reward/chips", "NextLevelText": "panel/next/level"}]
    return layout("LevelTipPanel", comps, [mask(), panel])


# ---- History and pay table ---------------------------------------------------------------
RED = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}


def tile_colour(n):
    return "#29ab35" if n in ZERO_POCKETS else "#ff0000" if n in RED else "#000000"


def tile(name, x, y, size=64, font=30, number=None):
    """A number tile; HotNumberSprite fills it at run time unless `number` fixes it here."""
    comps = [image("Textures/Table/number_tile",
                   color="#000000" if number is None else tile_colour(number))]
    if number is None:
        comps.append({"type": "HotNumberSprite"})
    shown = "" if number is None else num_text(number)
    return node(name, x, y, size, size, comps=comps,
                kids=[node("Text", 0, 0, size, size,
                           comps=text(shown, font, "#ffffff", "Title", wrap=False))])


# The history dialog's pages sit between the tabs (y 222) and the disclaimer (y -252).
TAB_Y = 222
PAGES = [("numbers", "History.TabNumbers"), ("chart", "History.TabChart"),
         ("shares", "History.TabShares"), ("session", "History.TabSession")]
MUTED = "#c8b88f"
CAPTION = "#d9c9a3"
ZEROS = "#2e9e4a"
# Segment colours of the shares page, row by row; the last of each row is 0 and 00.
SHARE_ROWS = [
    ("History.ShareColours", [("History.Red", "#d62a3a"), ("History.Black", "#2b2d35"),
                              ("History.Zeros", ZEROS)]),
    ("History.ShareParity", [("History.Odd", "#2f7fd0"), ("History.Even", "#e0a030"),
                             ("History.Zeros", ZEROS)]),
    ("History.ShareDozens", [("History.Dozen1", "#f0c75a"), ("History.Dozen2", "#c98f2c"),
                             ("History.Dozen3", "#8f5d1c"), ("History.Zeros", ZEROS)]),
    ("History.ShareColumns", [("History.Column1", "#7fb8f0"), ("History.Column2", "#3d82c8"),
                              ("History.Column3", "#1f4f8f"), ("History.Zeros", ZEROS)]),
]


def numbers_page():
    """The hot and cold numbers and a count per American pocket (0, 00, then 1 to 36 in two
    rows); a single-zero table hides the 00 one."""
    hot = [tile("hot%d" % i, -130 + i * 74, 0) for i in range(5)]
    cold = [tile("cold%d" % i, -130 + i * 74, 0) for i in range(5)]
    order = AMERICAN.board_order()
    counts = []
    paths = {}
    for pos, n in enumerate(order):
        row, col = divmod(pos, 19)
        name = "n%d" % n
        counts.append(node(name, -405 + col * 45, 28 - row * 92, 42, 80,
                           kids=[tile("tile", 0, 18, 40, 20, number=n),
                                 node("count", 0, -24, 44, 28,
                                      comps=text("0", 20, CREAM, wrap=False))]))
        paths[n] = "panel/numbers/counts/" + name + "/count"
    page = node("numbers", 0, 0, 0, 0, kids=[
        node("hotTitle", -230, 160, 300, 34,
             comps=label("History.Hot", 26, "#ff8a65", "Title", wrap=False)),
        node("hot", -230, 106, 0, 0, kids=hot),
        node("coldTitle", 230, 160, 300, 34,
             comps=label("History.Cold", 26, "#81d4fa", "Title", wrap=False)),
        node("cold", 230, 106, 0, 0, kids=cold),
        node("countsTitle", 0, 40, 800, 32,
             comps=label("History.Counts", 22, CAPTION, wrap=False)),
        node("counts", 0, -90, 0, 0, kids=counts)])
    return page, [paths[n] for n in range(AMERICAN.pockets)]


CHART_W, CHART_H, CHART_X, CHART_BASE = 828, 290, 22, -172


def chart_page():
    """A bar per American pocket in board order (0, 00, 1 to 36) over a plot with three grid
    lines; the expected count is a gold line across it."""
    base = "panel/chart/plot/"
    slot = CHART_W / AMERICAN.pockets
    bars, under = [], []
    for pos, n in enumerate(AMERICAN.board_order()):
        x = -CHART_W / 2 + (pos + 0.5) * slot
        colour = "green" if n in ZERO_POCKETS else "red" if n in RED else "black"
        bars.append(node("b%d" % n, x, 0, 17, CHART_H,
                         comps=[image(D + "chart_bar_" + colour, imageType="Filled",
                                      fillMethod="Vertical", fillOrigin=0, fillAmount=0)],
                         kids=[node("count", 0, 12, 30, 18, anchor=[0.5, 0],
                                    comps=text("0", 14, "#ffffff", wrap=False))]))
        under.append(node("l%d" % n, x, -CHART_H / 2 - 14, 28, 20,
                          comps=text(num_text(n), 14,
                                     "#8fe0a0" if n in ZERO_POCKETS else
                                     "#ff9a9a" if n in RED else "#e8e8f0", wrap=False)))
    grid, axis = [], []
    for i in range(3):
        y = -CHART_H / 2 + i * CHART_H / 2
        grid.append(node("grid%d" % i, 0, y, CHART_W + 8, 1 if i else 2,
                         comps=[image("", color="#ffffff40" if i else "#fbe7a199")]))
        axis.append(node("axis%d" % i, -CHART_W / 2 - 24, y, 40, 20,
                         comps=text("0", 15, MUTED, alignment="MiddleRight", wrap=False)))
    line = node("expected", 0, 0, CHART_W + 8, 3, anchor=[0.5, 0],
                comps=[image("", color="#ffd54fee")])
    plot = node("plot", CHART_X, CHART_BASE + CHART_H / 2, CHART_W, CHART_H,
                kids=grid + axis + bars + under + [line])
    key = node("key", 250, 174, 330, 28, kids=[
        node("swatch", -150, 0, 28, 3, comps=[image("", color="#ffd54f")]),
        node("text", 24, 0, 310, 28,
             comps=text("", 18, GOLD, alignment="MiddleLeft", wrap=False))])
    page = node("chart", 0, 0, 0, 0, kids=[
        node("plate", 0, -30, 900, 360, comps=[image(D + "chart_plate")]),
        node("title", -190, 174, 480, 28,
             comps=text("", 19, CAPTION, alignment="MiddleLeft", wrap=False)),
        key, plot])
    refs = {
        "ChartBarList": [base + "b%d" % n for n in range(AMERICAN.pockets)],
        "ChartCountList": [base + "b%d/count" % n for n in range(AMERICAN.pockets)],
        "ChartAxisTextList": [base + "axis%d" % i for i in range(3)],
        "ChartExpectedLine": base + "expected",
        "ChartExpectedText": "panel/chart/key/text",
        "ChartTitleText": "panel/chart/title",
    }
    return page, refs


SHARE_W = 696  # the bar inside the 700-wide trough
SHARE_X = 70   # the trough's centre
ZERO_SPAN = 146  # the legend entry of 0 and 00


def shares_page():
    """One split bar per row of outside bets, with the expected boundaries marked and, under
    it, each class's share and the share its pockets give."""
    rows, segments, percents, expects, marks = [], [], [], [], []
    for r, (title, classes) in enumerate(SHARE_ROWS):
        y = 144 - r * 94
        rpath = "panel/shares/row%d/" % r
        bar_kids = []
        for i, (_, colour) in enumerate(classes):
            bar_kids.append(node("seg%d" % i, 0, 0, 0, 30, anchor=[0, 0.5], pivot=[0, 0.5],
                                 comps=[image(D + "bar_segment", color=colour)]))
            segments.append(rpath + "track/bar/seg%d" % i)
        for i in range(len(classes) - 1):
            # A line across the bar under a pointer just over its top.
            bar_kids.append(node("mark%d" % i, 0, 6, 16, 42, anchor=[0, 0.5],
                                 comps=[image(D + "share_mark")]))
            marks.append(rpath + "track/bar/mark%d" % i)
        track = node("track", SHARE_X, 18, 700, 34, comps=[image(D + "share_track")],
                     kids=[node("bar", 0, 0, SHARE_W, 30, kids=bar_kids)])
        # The 0 / 00 entry is narrower; the others share the rest. The share stands at a fixed
        # column after the name, so the four rows line up.
        spans = [(SHARE_W - ZERO_SPAN) / (len(classes) - 1)] * (len(classes) - 1) + [ZERO_SPAN]
        legend = []
        left = SHARE_X - SHARE_W / 2
        for i, (key, colour) in enumerate(classes):
            span = spans[i]
            name_w = 56 if i == len(classes) - 1 else 90
            legend.append(node("class%d" % i, left + span / 2, -22, span, 44, kids=[
                node("swatch", -span / 2 + 9, 9, 14, 14, comps=[image("", color=colour)]),
                node("name", -span / 2 + 20 + name_w / 2, 9, name_w, 24,
                     comps=label(key, 18, CREAM, alignment="MiddleLeft", wrap=False)),
                node("percent", -span / 2 + 22 + name_w + 36, 9, 72, 24,
                     comps=text("", 20, "#ffffff", "Title", alignment="MiddleLeft",
                                wrap=False)),
                node("expected", -span / 2 + 20 + 70, -13, 140, 20,
                     comps=text("", 15, MUTED, alignment="MiddleLeft", wrap=False))]))
            left += span
            percents.append(rpath + "class%d/percent" % i)
            expects.append(rpath + "class%d/expected" % i)
        rows.append(node("row%d" % r, 0, y, 0, 0, kids=[
            node("title", -355, 18, 150, 30,
                 comps=label(title, 20, GOLD, "Title", alignment="MiddleLeft", wrap=False)),
            track] + legend))
    note = node("note", 0, -210, 860, 26,
                comps=text("", 16, MUTED, wrap=False))
    page = node("shares", 0, 0, 0, 0, kids=rows + [note])
    refs = {"ShareSegmentList": segments, "SharePercentList": percents,
            "ShareExpectedList": expects, "ShareMarkList": marks,
            "ShareNoteText": "panel/shares/note"}
    return page, refs


def session_page():
    """Rounds, biggest win and net on cards; wagered against won as two meters."""
    cards = []
    for i, (name, key) in enumerate((("rounds", "History.Rounds"),
                                     ("biggest", "History.BiggestWin"),
                                     ("net", "History.Net"))):
        cards.append(node(name, -290 + i * 290, 92, 270, 112, comps=[image(D + "stat_card")],
                          kids=[node("caption", 0, 24, 240, 26,
                                     comps=label(key, 18, CAPTION, wrap=False)),
                                node("value", 0, -14, 240, 44,
                                     comps=text("0", 34, GOLD, "Title", wrap=False))]))
    meters = []
    for i, (name, key, colour) in enumerate((("wagered", "History.Wagered", "#e0a030"),
                                             ("won", "History.Won", "#3fc46a"))):
        meters.append(node(name, 0, -50 - i * 68, 0, 0, kids=[
            node("caption", -350, 0, 160, 30,
                 comps=label(key, 20, CREAM, "Title", alignment="MiddleRight", wrap=False)),
            node("track", 10, 0, 500, 34, comps=[image(D + "meter_track")],
                 kids=[node("fill", 0, 0, 496, 30,
                            comps=[image(D + "bar_segment", color=colour, imageType="Filled",
                                         fillMethod="Horizontal", fillOrigin=0,
                                         fillAmount=0)])]),
            node("value", 360, 0, 160, 34,
                 comps=text("0", 24, "#ffffff", "Title", alignment="MiddleLeft", wrap=False))]))
    empty = node("empty", 0, -166, 800, 28,
                 comps=label("History.SessionEmpty", 19, GOLD, wrap=False))
    page = node("session", 0, 0, 0, 0, kids=[
        node("scope", 0, 172, 860, 28,
             comps=label("History.SessionScope", 18, MUTED, wrap=False))] + cards + meters + [
        empty,
        node("note", 0, -212, 860, 26, comps=label("History.SessionNote", 16, MUTED,
                                                    wrap=False))])
    base = "panel/session/"
    refs = {"SessionRoundsText": base + "rounds/value", "SessionBiggestText": base + "biggest/value",
            "SessionNetText": base + "net/value", "SessionWageredText": base + "wagered/value",
            "SessionWonText": base + "won/value", "SessionWageredBar": base + "wagered/track/fill",
            "SessionWonBar": base + "won/track/fill", "SessionEmpty": base + "empty"}
    return page, refs


def history_panel():
    numbers, count_paths = numbers_page()
    chart, chart_refs = chart_page()
    shares, share_refs = shares_page()
    session, session_refs = session_page()
    tabs = []
    for i, (name, key) in enumerate(PAGES):
        tabs.append(node(name, -315 + i * 210, 0, 200, 52,
                         comps=[image(D + ("tab_on" if i == 0 else "tab_off"), ray=True),
                                {"type": "Button", "onClick": click("", "ShowPage", i)}],
                         kids=[node("label", 0, 2, 186, 40,
                                    comps=label(key, 21, CREAM, "Title", wrap=False))]))
    for page in (chart, shares, session):
        page["active"] = False
    panel = node("panel", 0, 0, 960, 600, comps=[image(D + "panel_large", ray=True)],
                 kids=[ribbon("History.Title", 292),
                       node("tabs", 0, TAB_Y, 0, 0, kids=tabs),
                       numbers, chart, shares, session,
                       node("disclaimer", -80, -252, 660, 32,
                            comps=label("HistoryDisclaimer", 17, MUTED, wrap=True)),
                       pill("fairnessBtn", 350, -252, 190, 46, "blue", "Fairness.Open",
                            click("", "OpenFairness"), size=19),
                       close_button(450, 282)])
    comps = [dict({"type": "HistoryPanel",
                   "HotNumberSpriteList": ["panel/numbers/hot/hot%d" % i for i in range(5)],
                   "ColdNumberSpriteList": ["panel/numbers/cold/cold%d" % i for i in range(5)],
                   "NormalNumberTextList": count_paths,
                   "PageList": ["panel/" + name for name, _ in PAGES],
                   "TabList": ["panel/tabs/" + name for name, _ in PAGES],
                   "TabTextList": ["panel/tabs/%s/label" % name for name, _ in PAGES],
                   "TabOnSprite": D + "tab_on", "TabOffSprite": D + "tab_off"},
                  **chart_refs, **share_refs, **session_refs)]
    return layout("HistoryPanel", comps, [mask(), panel])


FAIR_LEFT, FAIR_LEFT_W = -235, 410    # the current pair
FAIR_RIGHT, FAIR_RIGHT_W = 215, 470   # the revealed pairs, or the recipe
FAIR_VIEW_Y, FAIR_VIEW_H = -62, 404
FAIR_ROW_H = 124


def fairness_row():
    """One revealed pair: its number, rounds and wheel with the game's own check beside; its
    client seed, its server seed (64 hex on two lines) and its first results."""
    w = FAIR_RIGHT_W - 16
    left = -w / 2 + 10

    def line(name, x, y, width, size, colour, align="MiddleLeft", comps=None):
        return node(name, left + x + width / 2, y, width, 20,
                    comps=comps or text("", size, colour, alignment=align, wrap=False,
                                        outline=False))
    seed_x = 104
    return node("row", 0, 0, w, FAIR_ROW_H - 6, anchor=[0.5, 1], active=False,
                comps=[image(D + "list_row")],
                kids=[line("title", 0, 43, 260, 16, GOLD),
                      line("check", w - 20 - 180, 43, 180, 15, "#5ee07a", "MiddleRight"),
                      line("client", 0, 20, w - 20, 15, CREAM),
                      line("seedCaption", 0, -2, seed_x - 6, 14, CAPTION,
                           comps=label("Fairness.ServerSeedCaption", 14, CAPTION,
                                       alignment="MiddleLeft", wrap=False, outline=False)),
                      line("seed0", seed_x, -2, w - 20 - seed_x, 14, CAPTION),
                      line("seed1", seed_x, -20, w - 20 - seed_x, 14, CAPTION),
                      line("results", 0, -44, w - 20, 15, "#ffffff")])


def fairness_panel():
    base = "panel/"
    field = node("field", FAIR_LEFT, 40, FAIR_LEFT_W, 42,
                 comps=[image("", color="#f6efdcff", ray=True),
                        {"type": "InputField", "textComponent": base + "field/Text",
                         "placeholder": base + "field/hint", "characterLimit": 32,
                         "transition": "ColorTint", "pressedColor": "#ffffffff",
                         "disabledColor": "#a8a294ff",
                         "onEndEdit": click("", "OnClientSeed")}],
                 kids=[node("Text", 0, 0, FAIR_LEFT_W - 16, 36,
                            comps=text("", 19, INK, alignment="MiddleLeft", wrap=False,
                                       outline=False)),
                       node("hint", 0, 0, FAIR_LEFT_W - 16, 36,
                            comps=label("Fairness.ClientSeedHint", 17, "#8a8070",
                                        alignment="MiddleLeft", wrap=False, outline=False))])
    current = [
        node("commitmentTitle", FAIR_LEFT, 176, FAIR_LEFT_W, 26,
             comps=label("Fairness.Commitment", 17, GOLD, "Title", alignment="MiddleLeft",
                         wrap=False)),
        node("commitmentBox", FAIR_LEFT, 130, FAIR_LEFT_W, 60,
             comps=[image(D + "meter_track")]),
        node("commitment", FAIR_LEFT, 130, FAIR_LEFT_W - 20, 54, kids=[
            node("line%d" % i, 0, 13 - 26 * i, FAIR_LEFT_W - 20, 26,
                 comps=text("", 17, "#ffffff", alignment="MiddleLeft", wrap=False,
                            outline=False)) for i in range(2)]),
        node("clientTitle", FAIR_LEFT, 80, FAIR_LEFT_W, 26,
             comps=label("Fairness.ClientSeed", 17, GOLD, "Title", alignment="MiddleLeft",
                         wrap=False)),
        field,
        node("nonce", FAIR_LEFT, -6, FAIR_LEFT_W, 28,
             comps=text("", 18, CREAM, alignment="MiddleLeft", wrap=False)),
        node("revealBtn", FAIR_LEFT, -62, 380, 56,
             comps=[image(U + "btn_pill_gold", ray=True),
                    dict(button(U + "btn_pill_gold", click("", "OnReveal")),
                         disabledSprite=U + "btn_pill_grey")],
             kids=[node("label", 0, 1, 350, 44,
                        comps=label("Fairness.Reveal", 20, "#3a2200", "Title", outline=False,
                                    wrap=False, bestFit=True, minFontSize=14))]),
        node("status", FAIR_LEFT, -168, FAIR_LEFT_W, 140,
             comps=text("", 15, CAPTION, alignment="UpperLeft", wrap=True)),
    ]
    content = node("content", 0, 0, 0, 0, anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                   kids=[fairness_row()])
    viewport = node("viewport", anchor="stretch", comps=[{"type": "RectMask"}], kids=[content])
    list_view = node("list", FAIR_RIGHT, FAIR_VIEW_Y, FAIR_RIGHT_W, FAIR_VIEW_H,
                     comps=[image("", color="#00000040", ray=True),
                            {"type": "ScrollRect", "content": base + "list/viewport/content",
                             "horizontal": False, "vertical": True, "clip": False}],
                     kids=[viewport,
                           node("empty", 0, 0, FAIR_RIGHT_W - 40, 120,
                                comps=label("Fairness.NoneRevealed", 17, MUTED, wrap=True))])
    recipe = node("recipe", FAIR_RIGHT, FAIR_VIEW_Y, FAIR_RIGHT_W, FAIR_VIEW_H, active=False,
                  comps=[image("", color="#00000040")],
                  kids=[node("text", 0, 0, FAIR_RIGHT_W - 28, FAIR_VIEW_H - 24,
                             comps=label("Fairness.Recipe", 15, CREAM, alignment="UpperLeft",
                                         wrap=True, bestFit=True, minFontSize=11))])
    right = [
        node("listTitle", FAIR_RIGHT - 80, 176, FAIR_RIGHT_W - 160, 26,
             comps=label("Fairness.RevealedPairs", 17, GOLD, "Title", alignment="MiddleLeft",
                         wrap=False)),
        node("howBtn", FAIR_RIGHT + FAIR_RIGHT_W / 2 - 90, 174, 180, 40,
             comps=[image(U + "btn_pill_blue", ray=True),
                    button(U + "btn_pill_blue", click("", "OnToggleRecipe"))],
             kids=[node("label", 0, 1, 160, 30,
                        comps=label("Fairness.HowToCheck", 16, "#ffffff", "Title", wrap=False,
                                    bestFit=True, minFontSize=11))]),
        list_view, recipe,
    ]
    panel = node("panel", 0, 0, 960, 600, comps=[image(D + "panel_large", ray=True)],
                 kids=[ribbon("Fairness.Title", 292),
                       node("intro", 0, 226, 880, 44,
                            comps=label("Fairness.Intro", 16, CREAM, wrap=True))] +
                 current + right + [close_button(450, 282)])
    comps = [{"type": "FairnessPanel",
              "CommitmentTextList": [base + "commitment/line%d" % i for i in range(2)],
              "ClientSeedField": base + "field",
              "NonceText": base + "nonce",
              "RevealButton": base + "revealBtn",
              "StatusText": base + "status",
              "ListView": base + "list",
              "RecipeView": base + "recipe",
              "ToggleText": base + "howBtn/label",
              "Content": base + "list/viewport/content",
              "RowTemplate": base + "list/viewport/content/row",
              "EmptyText": base + "list/empty",
              "RowHeight": FAIR_ROW_H}]
    return layout("FairnessPanel", comps, [mask(), panel])


def pay_table_panel():
    # The rows sit at x 588 of a content 1176 wide (pivot top left); the list is drawn at 0.72.
    cols = [("bet", -400, 330, "MiddleLeft"), ("covers", -40, 380, "MiddleLeft"),
            ("pays", 270, 160, "MiddleCenter"), ("rtp", 460, 160, "MiddleCenter")]
    row_kids = [node("bg", anchor="stretch", comps=[image(D + "list_row_thin")])]
    for name, x, w, align in cols:
        row_kids.append(node(name, x, 0, w, 36,
                             comps=text("", 24, GOLD if name in ("pays", "rtp") else CREAM,
                                        alignment=align, wrap=False)))
    base = "panel/view/viewport/content/row"
    row = node("row", 0, 0, 1176, 38, active=False, kids=row_kids,
               comps=[{"type": "PayTableItem", "BetNameText": base + "/bet",
                       "WinningText": base + "/covers", "PayouText": base + "/pays",
                       "ReturnText": base + "/rtp"}])
    content = node("content", 0, 0, 0, 769.5, anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0, 1],
                   kids=[row])
    viewport = node("viewport", anchor="stretch", comps=[{"type": "RectMask"}], kids=[content])
    view = node("view", 0, -28, 1176, 560, scale=0.72,
                comps=[image("", color="#00000000", ray=True),
                       {"type": "ScrollRect", "content": "panel/view/viewport/content",
                        "horizontal": False, "vertical": True, "clip": False}],
                kids=[viewport])
    header = node("header", 0, 206, 1176 * 0.72, 30, kids=[
        node(name, x * 0.72, 0, w * 0.72, 30,
             comps=label({"bet": "PayTable.Bet", "covers": "PayTable.Covers",
                          "pays": "PayTable.Pays", "rtp": "PayTable.Return"}[name], 19,
                         "#d9c9a3", "Title", alignment=align, wrap=False))
        for name, x, w, align in cols])
    panel = node("panel", 0, 0, 960, 600, comps=[image(D + "panel_large", ray=True)],
                 kids=[ribbon("PayTable.Title", 292), header, view,
                       node("note", 0, -256, 820, 30,
                            comps=label("PayTable.Note", 19, "#c8b88f", wrap=False)),
                       close_button(450, 282)])
    comps = [{"type": "PayTablePanel", "Contect": "panel/view/viewport/content",
              "PayTableItem": base, "NoteText": "panel/note"}]
    return layout("PayTablePanel", comps, [mask(), panel])


def write(rel, doc):
    if "//" not in doc:
        script = os.path.basename(sys.argv[0])
        doc = {"//": f"Made by tools/assetgen/scenes/{script}; edit that, not this file.", **doc}
    out = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, indent=1, ensure_ascii=False)
        fh.write("\n")
    print(out)


def main():
    write("Scenes/MenuScene.json", menu_scene())
    write("Prefabs/UI/SettingPanel.json", setting_panel())
    write("Prefabs/UI/LevelUpPanel.json", level_up_panel())
    write("Prefabs/UI/LevelTipPanel.json", level_tip_panel())
    write("Prefabs/UI/HistoryPanel.json", history_panel())
    write("Prefabs/UI/FairnessPanel.json", fairness_panel())
    write("Prefabs/UI/PayTablePanel.json", pay_table_panel())


if __name__ == "__main__":
    main()
