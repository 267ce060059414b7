#!/usr/bin/env python3
"""Writes the layouts of the reward screens and widgets (output committed):

    python3 tools/assetgen/scenes/rewards_layouts.py

Prefabs/UI/AchievementPanel, AchieveFinishBanner, AchieveController, FavoPanel,
FavoGroupFinishPanel, FavoBoxPanel, FavoBoxController, BonusController, GiftBoxController,
FBNativePanel, and Prefabs/BonusEffect. The achievements screen and the album are opened at
the top level, so their roots carry a Canvas of their own. Placements are in 1280 x 720
reference units, origin at the parent's centre, y up.
"""
import json
import os

from scene_nodes import chip_flight, emitter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
D = "Textures/Dialog/"
U = "Textures/UI/"
FB = "Textures/FavoBox/"
FP = "Textures/FavoPanel/"
BOLD = "Fonts/NotoSansCJK-Bold.ttc"
GOLD = "#ffd54f"
IVORY = "#f6efdc"
DARK = "#1b1208"


def node(name, x=0, y=0, w=100, h=100, comps=None, kids=None, **extra):
    n = {"name": name}
    if extra.get("anchor") == "stretch":
        n["anchor"] = "stretch"
        extra.pop("anchor")
    else:
        n["pos"] = [x, y]
        n["size"] = [w, h]
    n.update(extra)
    if comps:
        n["components"] = comps
    if kids:
        n["children"] = kids
    return n


def image(sprite, ray=False, **extra):
    c = {"type": "Image", "sprite": sprite}
    if not ray:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color=IVORY, outline=DARK, bold=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "wrap": False}
    if outline:
        c.update({"outline": True, "outlineColor": outline, "outlineWidth": 2})
    if bold:
        c["font"] = BOLD
    c.update(extra)
    return c


def label(key, size, color=IVORY, outline=DARK, bold=False, **extra):
    return [text("", size, color, outline, bold, **extra), {"type": "FontHelper", "style": "Normal"},
            {"type": "LanguageText", "File": "Common", "Key": key}]


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(target, method, arg=None, pressed=None, **extra):
    c = {"type": "Button", "onClick": [call(target, method, arg)]}
    if pressed:
        c.update({"transition": "SpriteSwap", "pressedSprite": pressed})
    c.update(extra)
    return c


def close_button(name, x, y, target, method, arg=0):
    return node(name, x, y, 72, 72, comps=[image(D + "btn_close", ray=True),
                                           button(target, method, arg, D + "btn_close_pressed")])


def pill(name, x, y, w, h, colour, target, method, arg, key, kids=None, size=26):
    sprite = U + f"btn_pill_{colour}"
    return node(name, x, y, w, h,
                comps=[image(sprite, ray=True), button(target, method, arg, sprite + "_pressed",
                                                       disabledColor="#8a8a8aff")],
                kids=[node("label", 0, 2, w - 20, h - 16, comps=label(key, size, bold=True))] +
                (kids or []))


def dim():
    return node("mask", anchor="stretch", comps=[image("", ray=True, color="#000000b4")])


def write(path, layout):
    out = os.path.join(ROOT, "assets", path + ".json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    layout = dict({"//": "Made by tools/assetgen/scenes/rewards_layouts.py; edit that, not this file."},
                  **layout)
    with open(out, "w") as fh:
        json.dump(layout, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


# ---- Achievements -------------------------------------------------------------------------

CARD_W, CARD_H, CARD_STEP = 272, 470, 292


def achievement_card(i):
    p = f"Items/Viewport/Content/Item{i}"
    stars = [node(f"starOff{k}", -54 + 54 * k, -52, 44, 44, comps=[image(D + "star_off")])
             for k in range(3)]
    stars_on = [node(f"star{k}", -54 + 54 * k, -52, 44, 44, comps=[image(D + "star_on")],
                     active=False) for k in range(3)]
    bar = node("BarGo", 0, -116, 240, 34, comps=[image(D + "progress_track")],
               kids=[node("fill", 0, 0, 232, 24,
                          comps=[image(D + "progress_fill", imageType="Filled",
                                       fillMethod="Horizontal", fillAmount=0)]),
                     node("BarText", 0, 1, 230, 28, comps=[text("", 18)])])
    reward_btn = node("RewardGo", 0, -116, 200, 66, active=False,
                      comps=[image(U + "btn_pill_green", ray=True),
                             button(p, "OnClick", None, U + "btn_pill_green_pressed"),
                             {"type": "ScaleEffect", "InitScale": [1, 1, 1],
                              "TargetScale": [1.08, 1.08, 1], "StayTime": 0.5, "LoopTime": -1,
                              "UserLoopType": 1}],
                      kids=[node("label", 0, 2, 180, 50,
                                 comps=label("Achievement.Claim", 26, bold=True))])
    reward_line = node("rewardLine", 0, -176, 240, 40,
                       kids=[node("coin", -70, 0, 34, 34, comps=[image(U + "coin")]),
                             node("RewardText", 18, 0, 150, 34,
                                  comps=[text("", 24, GOLD, bold=True, alignment="MiddleLeft")])])
    uncomplete = node("UnCompleteGo", anchor="stretch", kids=[bar, reward_btn, reward_line])
    complete = node("CompleteGo", anchor="stretch", active=False,
                    kids=[node("stamp", 0, -140, 120, 120, comps=[image(D + "stamp_complete")]),
                          node("label", 0, -206, 240, 30,
                               comps=label("Achievement.Complete", 22, GOLD, bold=True))])
    kids = [node("frame", 0, 148, 136, 136, comps=[image("Textures/Achievement/frame_2")]),
            node("Icon", 0, 148, 112, 112, comps=[image(f"Textures/Achievement/achieve_{i}")]),
            node("TitleText", 0, 58, 250, 40, comps=[text("", 22, GOLD, bold=True)]),
            node("DescText", 0, 8, 244, 56,
                 comps=[text("", 17, IVORY, None, wrap=True, alignment="MiddleCenter")])]
    kids += stars + stars_on + [uncomplete, complete]
    comp = {"type": "AchievementItem", "Index": i,
            "CompleteGo": p + "/CompleteGo", "UnCompleteGo": p + "/UnCompleteGo",
            "BarGo": p + "/UnCompleteGo/BarGo", "RewardGo": p + "/UnCompleteGo/RewardGo",
            "TitleText": p + "/TitleText", "DescText": p + "/DescText",
            "BarText": p + "/UnCompleteGo/BarGo/BarText",
            "RewardText": p + "/UnCompleteGo/rewardLine/RewardText",
            "BarProcess": p + "/UnCompleteGo/BarGo/fill", "Icon": p + "/Icon",
            "ScaleEffect": p + "/UnCompleteGo/RewardGo",
            "StarList": [f"{p}/star{k}" for k in range(3)]}
    x = 24 + CARD_W / 2 + i * CARD_STEP
    return node(f"Item{i}", x, 0, CARD_W, CARD_H, anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                comps=[image(D + "panel_small"), comp], kids=kids)


def achievement_panel():
    rows = 24
    content = node("Content", 0, 0, 24 * 2 + rows * CARD_STEP - (CARD_STEP - CARD_W), CARD_H + 20,
                   anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                   kids=[achievement_card(i) for i in range(rows)])
    items = node("Items", 0, -34, 1280, 500,
                 comps=[image("", ray=True, color="#00000000"),
                        {"type": "ScrollRect", "content": "Items/Viewport/Content",
                         "horizontal": True, "vertical": False}],
                 # The viewport has a size of its own (not stretched over Items): the panel
                 # widens both to the screen on phones wider than 16:9, and a stretched one
                 # would grow by that width twice.
                 kids=[node("Viewport", 0, 0, 1280, 500,
                            comps=[image("", ray=True, color="#00000000"), {"type": "RectMask"}],
                            kids=[content])])
    title = node("title", 0, 300, 560, 96, comps=[image(D + "title_ribbon")],
                 kids=[node("label", 0, 10, 300, 50,
                            comps=label("Achievement.Title", 34, bold=True))])
    # Stars twinkle where they stand around the title ribbon, clear of the cards below it.
    twinkle = emitter("twinkle", "twinkle", "AchievementEffectBe", 8, 26, y=300,
                      places=[(-330, 20), (-300, -30), (-250, 36), (250, 36), (300, -30),
                              (330, 20), (-170, 44), (170, 44)])
    write("Prefabs/UI/AchievementPanel", node(
        "AchievementPanel", anchor="stretch",
        comps=[{"type": "Canvas"},
               {"type": "AchievementPanel", "Btn_Close_Rect": "Btn_Close",
                "AchievementItemsRect": "Items", "AchievementItemsViewportRect": "Items/Viewport",
                "CurParticlesChipCollect": "chipFlight",
                "AchievementItemList": [f"Items/Viewport/Content/Item{i}" for i in range(rows)]}],
        kids=[dim(), title, twinkle, items,
              close_button("Btn_Close", 590, 300, "", "OnClick", 0),
              chip_flight("chipFlight", "chipFlight")]))


def achievement_banner():
    stars = [node(f"star{k}", 200 + 40 * k - 40, 0, 36, 36, comps=[image(D + "star_on")])
             for k in range(3)]
    write("Prefabs/UI/AchieveFinishBanner", node(
        "AchieveFinishBanner", 0, 80, 640, 110, anchor=[0.5, 1], pivot=[0.5, 0.5],
        comps=[image("Textures/Achievement/banner"),
               {"type": "AchieveFinishController", "AchieveTitle": "title",
                "StarList": ["star0", "star1", "star2"]}],
        kids=[node("unlocked", -10, 22, 400, 28,
                   comps=label("Achievement.Unlocked", 18, GOLD)),
              node("title", -10, -10, 400, 40, comps=[text("", 26, IVORY, bold=True)])] + stars))


def achieve_button():
    write("Prefabs/UI/AchieveController", node(
        "AchieveController", 60, 40, 72, 72, anchor=[0, 0],
        comps=[image(U + "btn_achievement", ray=True),
               button("", "OnClick", None, U + "btn_achievement_pressed"),
               {"type": "AchieveController", "GiftboxText": "badge/count", "EffectGo": "glow"}],
        kids=[node("glow", 0, 0, 120, 120, active=False,
                   comps=[image("Textures/Effects/glow", color="#ffd54fb0")]),
              node("badge", 28, 28, 34, 34, active=False, comps=[image(D + "badge_count")],
                   kids=[node("count", 0, 1, 34, 30, comps=[text("", 18, bold=True)])]),
              node("label", 128, 0, 170, 40,
                   comps=label("Menu.Achievements", 22, alignment="MiddleLeft"))]))


# ---- Favo album --------------------------------------------------------------------------

def favo_tile(g):
    p = f"GroupPanel/Scroll/Content/Group{g}"
    col, row = g % 5, g // 5
    return node(f"Group{g}", -360 + 180 * col, 165 - 120 * row, 172, 112,
                comps=[image(D + "list_row", ray=True),
                       button(p, "OnClick"),
                       {"type": "FavoGroupInfo", "CountBg": p + "/countBg",
                        "CountText": p + "/countBg/CountText", "GroupIcon": p + "/icon",
                        "groupIndex": g}],
                kids=[node("icon", -44, 4, 76, 76, comps=[image(FP + f"GroupIcon/favoIcon_{g}")]),
                      node("name", 40, 22, 88, 40,
                           comps=[text("", 15, IVORY, None, wrap=True), {"type": "FontHelper",
                                  "style": "Normal"},
                                  {"type": "LanguageText", "File": "Common",
                                   "Key": f"FavoGroup{g}"}]),
                      node("countBg", 40, -24, 76, 30, comps=[image(D + "badge_count")],
                           kids=[node("CountText", 0, 1, 76, 26,
                                      comps=[text("0/10", 18, bold=True)])])])


def favo_slot(i):
    p = f"GroupDetailPanel/items/Item{i}"
    # Five cards on each page of the open book, three above two, clear of the spine: the
    # left page holds 0 to 4, the right page 5 to 9 (cards are 140 wide at their 0.78 scale).
    page, k = i // 5, i % 5
    row = 0 if k < 3 else 1
    x = (-400 + 148 * k if row == 0 else -326 + 148 * (k - 3)) + 504 * page
    stars = [node(f"star{k}", -65 + 30 * k, 98.4, 28, 28, comps=[image(D + "star_on")])
             for k in range(5)]
    return node(f"Item{i}", x, 110 - 220 * row, 180, 230,
                scale=0.78,
                comps=[image(FP + "Group0/bg_card", ray=True), button(p, "OnClick"),
                       {"type": "FavoItem", "IconBg": p, "Icon": p + "/icon",
                        "CountBgGo": p + "/count", "CountText": p + "/count/Text",
                        "StarList": [f"{p}/star{k}" for k in range(5)]}],
                kids=[node("icon", 0, 15, 130, 130, comps=[image("", preserveAspect=True)]),
                      node("count", 0, -78, 70, 32, comps=[image(D + "badge_count")],
                           kids=[node("Text", 0, 1, 70, 28, comps=[text("", 20, bold=True)])])]
                + stars)


def favo_help():
    def page(n, key, kids):
        return node(f"Step{n}", anchor="stretch", active=n == 1,
                    kids=[node("text", 0, -130, 560, 80,
                               comps=label(key, 22, IVORY, None, wrap=True))] + kids)
    arrow = lambda name, x, sprite, arg: node(
        name, x, 0, 72, 72, comps=[image(U + sprite, ray=True), button("FavoHelpPanel", "OnClick", arg)])
    return node("FavoHelpPanel", 0, 0, 720, 460, active=False,
                comps=[image(D + "panel_medium", ray=True),
                       {"type": "FavoHelpPanel", "Step1_Icon1": "FavoHelpPanel/Step1/icon1",
                        "Step1_Icon2": "FavoHelpPanel/Step1/icon2",
                        "Step1_GroupIcon": "FavoHelpPanel/Step1/group",
                        "Step3_Icon1": "FavoHelpPanel/Step3/icon1",
                        "Step3_Icon2": "FavoHelpPanel/Step3/icon2",
                        "Step1Go": "FavoHelpPanel/Step1", "Step2Go": "FavoHelpPanel/Step2",
                        "Step3Go": "FavoHelpPanel/Step3", "LeftBtn": "FavoHelpPanel/left",
                        "RightBtn": "FavoHelpPanel/right"}],
                kids=[node("title", 0, 190, 400, 44, comps=label("FavoPanel.Help", 30, GOLD, bold=True)),
                      page(1, "FavoPanel.Help1",
                           [node("icon1", -170, 40, 130, 130, comps=[image("")]),
                            node("icon2", 0, 40, 130, 130, comps=[image("")]),
                            node("group", 170, 40, 120, 120, comps=[image("")])]),
                      page(2, "FavoPanel.Help2",
                           [node("book", 0, 40, 300, 173, comps=[image(FP + "Group0/bg_book")])]),
                      page(3, "FavoPanel.Help3",
                           [node("icon1", -90, 40, 130, 130, comps=[image("")]),
                            node("icon2", 90, 40, 130, 130, comps=[image("")])]),
                      arrow("left", -320, "Icons/icon_left", 1),
                      arrow("right", 320, "Icons/icon_right", 2),
                      close_button("close", 330, 200, "FavoHelpPanel", "OnClick", 0)])


def favo_panel():
    tiles = [favo_tile(g) for g in range(20)]
    overview = node("GroupPanel", anchor="stretch",
                    kids=[node("Scroll", 0, -20, 960, 500,
                               kids=[node("Content", 0, 0, 960, 500, kids=tiles)]),
                          node("GroupTipText", 0, -290, 700, 36,
                               comps=[text("", 24, GOLD, bold=True)]),
                          pill("RewardBtn", 420, -290, 240, 70, "gold", "", "OnClick", 5,
                               "FavoPanel.ClaimAll", size=22),
                          node("GroupAllCompleteGo", 420, -250, 140, 140, active=False,
                               comps=[image(D + "stamp_complete")])])
    overview["children"][2]["active"] = False
    page = node("GroupDetailPanel", anchor="stretch", active=False,
                kids=[node("bg", 0, -20, 1000, 580, comps=[image(FP + "Group0/bg_book")]),
                      node("GroupIcon", -455, 232, 100, 100, comps=[image("")]),
                      node("items", 0, -30, 900, 500, kids=[favo_slot(i) for i in range(10)]),
                      # The reward line keeps to the left page: the book's spine is at x 0.
                      node("UnCompleteTipsGo", -420, -262, 40, 40, comps=[image(U + "coin")]),
                      node("TipInfoText", -215, -262, 350, 36,
                           comps=[text("", 24, GOLD, bold=True, alignment="MiddleLeft")]),
                      node("CompleteInfo", 430, -230, 150, 150, active=False,
                           comps=[image(D + "stamp_complete")],
                           kids=[node("label", 0, -88, 240, 30,
                                      comps=label("FavoPanel.Complete", 22, GOLD, bold=True))]),
                      node("PreBtn", -590, -20, 80, 80,
                           comps=[image(U + "btn_square_blue", ray=True), button("", "OnClick", 2)],
                           kids=[node("icon", 0, 0, 56, 56, comps=[image(U + "Icons/icon_left")])]),
                      node("NextBtn", 590, -20, 80, 80,
                           comps=[image(U + "btn_square_blue", ray=True), button("", "OnClick", 3)],
                           kids=[node("icon", 0, 0, 56, 56, comps=[image(U + "Icons/icon_right")])]),
                      node("backBtn", -590, 300, 72, 72,
                           comps=[image(U + "btn_back", ray=True),
                                  button("", "OnClick", 1, U + "btn_back_pressed")])])
    title = node("title", 0, 310, 560, 96, comps=[image(D + "title_ribbon")],
                 kids=[node("label", 0, 10, 300, 50, comps=label("FavoPanel.Title", 34, bold=True))])
    write("Prefabs/UI/FavoPanel", node(
        "FavoPanel", anchor="stretch",
        comps=[{"type": "Canvas"}, {"type": "FavoPanelResource"},
               {"type": "FavoPanel", "PreBtn": "GroupDetailPanel/PreBtn",
                "NextBtn": "GroupDetailPanel/NextBtn", "RewardBtn": "GroupPanel/RewardBtn",
                "GroupPanel": "GroupPanel", "GroupDetailPanel": "GroupDetailPanel",
                "CompleteInfo": "GroupDetailPanel/CompleteInfo",
                "GroupAllCompleteGo": "GroupPanel/GroupAllCompleteGo",
                "UnCompleteTipsGo": "GroupDetailPanel/UnCompleteTipsGo",
                "ContentRect": "GroupPanel/Scroll/Content", "GroupIcon": "GroupDetailPanel/GroupIcon",
                "DetailBgImage": "GroupDetailPanel/bg", "GroupTipText": "GroupPanel/GroupTipText",
                "TipInfoText": "GroupDetailPanel/TipInfoText", "FavoHelpPanel": "FavoHelpPanel",
                "FavoGroupInfoList": [f"GroupPanel/Scroll/Content/Group{g}" for g in range(20)],
                "FavoItemList": [f"GroupDetailPanel/items/Item{i}" for i in range(10)]}],
        kids=[node("bg", anchor="stretch", comps=[image("Textures/Menu/bg_menu", ray=True)]),
              node("shade", anchor="stretch", comps=[image(U + "dim", color="#00000070")]),
              title, overview, page,
              node("helpBtn", 520, 310, 80, 80,
                   comps=[image(U + "btn_square_gold", ray=True), button("", "OnClick", 4)],
                   kids=[node("icon", 0, 0, 56, 56, comps=[image(U + "Icons/icon_info")])]),
              close_button("closeBtn", 600, 310, "", "OnClick", 0), favo_help()]))


def favo_finish_panel():
    write("Prefabs/UI/FavoGroupFinishPanel", node(
        "FavoGroupFinishPanel", anchor="stretch",
        comps=[{"type": "FavoGroupFinishPanel", "GroupIcon": "panel/GroupIcon",
                "CompleteIcon": "panel/CompleteIcon", "RewardText": "panel/reward/RewardText"}],
        kids=[dim(),
              node("panel", 0, 0, 720, 460, comps=[image(D + "panel_medium")],
                   kids=[node("rays", 0, 40, 360, 360, comps=[image("Textures/Effects/light_rays")]),
                         # The emitter's stars fall in its lower right (x 256..465, y -238..-108):
                         # placed so that they shoot over the group's picture, below the title.
                         emitter("meteors", "panel/meteors", "FavoFinishParticleMeteor", 4, 44,
                                 x=-360, y=260,
                                 fields={"SpriteList": ["Textures/Effects/star_particle",
                                                        "Textures/Effects/sparkle"]}),
                         node("title", 0, 200, 560, 96, comps=[image(D + "title_ribbon")],
                              kids=[node("label", 0, 10, 300, 50,
                                         comps=label("FavoFinish.Title", 32, bold=True))]),
                         node("GroupIcon", 0, 40, 180, 180, comps=[image("")]),
                         node("CompleteIcon", 150, -20, 130, 130, active=False, scale=0,
                              comps=[image(D + "stamp_complete")]),
                         node("desc", 0, -90, 600, 34, comps=label("FavoFinish.Desc", 22)),
                         node("reward", 0, -138, 300, 44,
                              kids=[node("coin", -90, 0, 40, 40, comps=[image(U + "coin")]),
                                    node("RewardText", 20, 0, 180, 40,
                                         comps=[text("", 30, GOLD, bold=True,
                                                     alignment="MiddleLeft")])]),
                         pill("collect", 0, -205, 220, 76, "green", "", "OnClick", None,
                              "FavoFinish.Collect")])]))


# ---- Favo box ------------------------------------------------------------------------------

def box(i):
    p = f"boxes/Box{i}"
    anim = {"type": "Animator", "image": p + "/BoxGo/glow", "unscaledTime": True,
            "parameters": [{"name": "Status", "type": "Int"}], "defaultState": "sleep",
            "states": [{"name": "sleep", "frames": [FB + f"box_{i}"], "fps": 1},
                       {"name": "awake", "frames": [FB + f"box_{i}", FB + f"box_{i}"], "fps": 2}],
            "transitions": [{"from": "sleep", "to": "awake",
                             "conditions": [{"param": "Status", "mode": "Equals", "threshold": 1}]}]}
    return node(f"Box{i}", -330 + 330 * i, -10, 240, 280,
                comps=[image("", ray=True, color="#00000000"), button("", "OnClick", i + 1),
                       {"type": "BoxSprite", "BoxAnimator": p + "/BoxGo/glow",
                        "RewardCountText": p + "/ResultGo/count", "RewardIcon": p + "/ResultGo/icon",
                        "CoverImage": p + "/BoxGo/cover", "BottomImage": p + "/BoxGo/bottom",
                        "BoxGo": p + "/BoxGo", "ResultGo": p + "/ResultGo",
                        "ShowLighGo": p + "/BoxGo/glow", "LighTransform": p + "/ResultGo/light"}],
                kids=[node("BoxGo", anchor="stretch",
                           kids=[node("bottom", 0, -45, 200, 150, comps=[image(FB + f"box_bottom_{i}")]),
                                 node("cover", 0, 75, 200, 90, comps=[image(FB + f"box_cover_{i}")]),
                                 node("glow", 0, 0, 220, 250, comps=[image(FB + f"box_{i}"), anim])]),
                      node("ResultGo", 0, 0, 200, 200, active=False,
                           kids=[node("light", 0, 0, 320, 320, active=False,
                                      comps=[image("Textures/Effects/light_rays")]),
                                 node("icon", 0, 10, 150, 150, comps=[image("", preserveAspect=True)]),
                                 node("count", 0, -92, 220, 40,
                                      comps=[text("", 30, GOLD, bold=True)])])])


def favo_box_panel():
    write("Prefabs/UI/FavoBoxPanel", node(
        "FavoBoxPanel", anchor="stretch",
        comps=[{"type": "FavoBoxPanel", "BoxSpriteList": [f"boxes/Box{i}" for i in range(3)],
                "GroupIcon": "GroupIcon"}],
        kids=[dim(),
              node("title", 0, 270, 560, 96, comps=[image(D + "title_ribbon")],
                   kids=[node("label", 0, 10, 300, 50, comps=label("FavoBox.Title", 32, bold=True))]),
              node("pick", 0, 190, 600, 40, comps=label("FavoBox.Pick", 28, GOLD, bold=True)),
              node("boxes", anchor="stretch", kids=[box(i) for i in range(3)]),
              node("GroupIcon", 0, -250, 110, 110, active=False, comps=[image("")])]))
    write("Prefabs/BonusEffect", node(
        "BonusEffect", 0, 0, 300, 300,
        comps=[image("Textures/Effects/light_rays", color="#fff6c8c0"),
               {"type": "ScaleEffect", "InitScale": [0.2, 0.2, 1], "TargetScale": [1.2, 1.2, 1],
                "StayTime": 0.6}],
        kids=[node("sparkle", 0, 0, 160, 160, comps=[image("Textures/Effects/sparkle")])]))


def favo_box_button():
    anim = {"type": "Animator", "unscaledTime": True, "defaultState": "idle",
            "parameters": [{"name": "Idel", "type": "Bool", "default": True},
                           {"name": "Reward", "type": "Bool"}],
            "states": [{"name": "idle", "frames": [FB + "favobox_closed"], "fps": 1},
                       {"name": "ready", "frames": [FB + "favobox_closed", FB + "favobox_open"],
                        "fps": 2}],
            "transitions": [{"from": "idle", "to": "ready",
                             "conditions": [{"param": "Reward", "mode": "If"}]},
                            {"from": "ready", "to": "idle",
                             "conditions": [{"param": "Idel", "mode": "If"}]}]}
    write("Prefabs/UI/FavoBoxController", node(
        "FavoBoxController", 80, 130, 120, 120, anchor=[0, 0],
        comps=[image("", ray=True, color="#00000000"), button("", "OnClick"),
               {"type": "FavoBoxController", "barFront": "bar/front", "BoxAnimator": "box",
                "BarText": "bar/text"}],
        # The table shows it at about 0.6 in its top bar: the counter ("300/300") is drawn
        # large here so that it stays readable there.
        kids=[node("box", 0, 16, 96, 96, comps=[image(FB + "favobox_closed"), anim]),
              node("bar", 0, -46, 150, 30, comps=[image(FB + "bar_back")],
                   kids=[node("front", 0, 0, 144, 24,
                              comps=[image(FB + "bar_front", imageType="Filled",
                                           fillMethod="Horizontal", fillAmount=0)]),
                         node("text", 0, 0, 146, 30,
                              comps=[text("", 24, bold=True, bestFit=True)])])]))


# ---- Free bonus and gift box ---------------------------------------------------------------

def bonus_button():
    frames = [f"Textures/Bonus/bonus_frame_{k}" for k in range(4)]
    write("Prefabs/UI/BonusController", node(
        "BonusController", -90, 48, 96, 96, anchor=[0.5, 0],
        comps=[{"type": "BonusController", "BonusCollectBtn": "collect",
                "BonusText": "countdown/BonusText", "NumText": "amount/NumText",
                "FrameImage": "frame", "CurParticlesChipCollect": "chipFlight",
                "BreathScale": "collect"}],
        kids=[node("wait", 0, 0, 96, 96, comps=[image("Textures/Bonus/btn_bonus_wait")]),
              node("frame", 0, 0, 110, 110, active=False,
                   comps=[image(frames[0]), {"type": "FrameImage", "SpriteList": frames,
                                             "FramePerTime": 0.15}]),
              node("collect", 0, 0, 96, 96, active=False,
                   comps=[image("Textures/Bonus/btn_bonus", ray=True),
                          button("", "OnClick", None, disabledColor="#9a9a9aff"),
                          {"type": "BreathScale", "MinScale": 0.92, "MaxScale": 1.04}]),
              node("countdown", 150, -12, 150, 40, active=False,
                   comps=[image("Textures/Bonus/countdown_plate")],
                   kids=[node("BonusText", 0, 1, 140, 34, comps=[text("", 22, bold=True)])]),
              node("amount", 150, 18, 170, 34,
                   kids=[node("coin", -62, 0, 30, 30, comps=[image(U + "coin")]),
                         node("NumText", 14, 0, 120, 30,
                              comps=[text("", 22, GOLD, bold=True, alignment="MiddleLeft")])]),
              chip_flight("chipFlight", "chipFlight")]))


def gift_box_button():
    write("Prefabs/UI/GiftBoxController", node(
        "GiftBoxController", 80, 260, 100, 100, anchor=[0, 0],
        comps=[image("Textures/Gift/giftbox", ray=True), button("", "OnClick"),
               {"type": "GiftBoxController", "GiftboxText": "badge/count",
                "GiftBreathScale": "badge", "CurParticlesChipCollect": "chipFlight"}],
        kids=[node("badge", 34, 34, 40, 40, active=False,
                   comps=[image("Textures/Gift/gift_badge"),
                          {"type": "BreathScale", "MinScale": 0.85, "MaxScale": 1.1,
                           "IsEnable": False}],
                   kids=[node("count", 0, 1, 40, 30, comps=[text("", 18, bold=True)])]),
              chip_flight("chipFlight", "chipFlight", kind="ParticlesGiftBoxChipCollect")]))
    write("Prefabs/UI/FBNativePanel", node(
        "FBNativePanel", anchor="stretch",
        comps=[{"type": "GiftBoxPanel", "CountText": "panel/count", "ChipsText": "panel/chips/text",
                "RuleText": "panel/desc", "CollectBtn": "panel/collect"}],
        kids=[dim(),
              node("panel", 0, 0, 720, 460, comps=[image(D + "panel_medium")],
                   kids=[node("title", 0, 200, 560, 96, comps=[image(D + "title_ribbon")],
                              kids=[node("label", 0, 10, 300, 50,
                                         comps=label("GiftBox.Title", 32, bold=True))]),
                         node("box", -170, 10, 220, 220, comps=[image("Textures/Gift/giftbox_open")]),
                         node("spinsLabel", 120, 90, 320, 32, comps=label("GiftBox.Spins", 22)),
                         node("count", 120, 46, 320, 50, comps=[text("", 40, GOLD, bold=True)]),
                         node("chips", 120, -10, 320, 46,
                              kids=[node("coin", -100, 0, 40, 40, comps=[image(U + "coin")]),
                                    node("text", 20, 0, 200, 40,
                                         comps=[text("", 32, GOLD, bold=True,
                                                     alignment="MiddleLeft")])]),
                         node("desc", 0, -112, 620, 56,
                              comps=[text("", 20, wrap=True)]),
                         pill("collect", 0, -190, 220, 76, "green", "", "OnClick", 1, "Collect"),
                         close_button("close", 330, 200, "", "OnClick", 0)])]))


def main():
    achievement_panel()
    achievement_banner()
    achieve_button()
    favo_panel()
    favo_finish_panel()
    favo_box_panel()
    favo_box_button()
    bonus_button()
    gift_box_button()


if __name__ == "__main__":
    main()
