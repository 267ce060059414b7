"""The favourite bets at the table: the button plate left of the total bet, the drawer over
the wheel and its slot rows."""
from common import gold_frame, gloss, star
from svg import GOLD_MID, Svg, rrect


def fav_plate():
    """The "favBtn" plate: the total bet plate's look, a gold star at its left."""
    w, h = 150, 52
    for pressed in (False, True):
        s = Svg(w, h)
        s.path(rrect(1, 1, w - 2, h - 2, 26), fill="#0b2a18" if pressed else "#061a0f",
               opacity=0.9 if pressed else 0.82, stroke=GOLD_MID, stroke_width=2)
        if not pressed:
            gloss(s, 1, 1, w - 2, h - 2, 25, 0.12)
        dy = 1 if pressed else 0
        s.circle(26, 26 + dy, 19, fill="#12422a", stroke=GOLD_MID, stroke_width=1.5)
        star(s, 26, 27 + dy, 14)
        s.save("Textures/Table/fav_plate" + ("_pressed" if pressed else ""),
               "\"favBtn\": the favourite bets button left of the total bet, star at its left "
               "(label from x 50)" + (" (pressed)" if pressed else ""))


def fav_drawer():
    """The drawer of the six favourites over the wheel: dark felt in a gold frame, a rule
    under the title."""
    w, h = 480, 490
    s = Svg(w, h)
    s.path(rrect(2, 6, w - 4, h - 6, 22), fill="#000000", opacity=0.4)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w - 4, h - 6, 22, width=5)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.rad([(0, "#0f3a22"), (1, "#04140b")], w / 2, 60, 420))
    s.rect(40, 76, w - 84, 2, fill=GOLD_MID, opacity=0.7)
    s.save("Textures/Table/fav_drawer", "favourite bets drawer (480 x 490): title at the top "
           "(y 20..70), a gold rule at y 76, the slot rows below")


def fav_slot():
    w, h = 440, 44
    s = Svg(w, h)
    s.path(rrect(1, 1, w - 2, h - 2, 12), fill=s.lin([(0, "#1d5a36"), (1, "#0e3520")], 0, 0, 0, h),
           stroke=GOLD_MID, stroke_width=1.5)
    gloss(s, 1, 1, w - 2, h - 2, 11, 0.12)
    s.save("Textures/Table/fav_slot", "one saved favourite's row in the drawer: name at the "
           "left, total, then three small buttons at the right")
    s = Svg(w, h)
    s.path(rrect(1, 1, w - 2, h - 2, 12), fill="#03100a", opacity=0.6, stroke="#7c8a78",
           stroke_width=1.2, stroke_opacity=0.6)
    s.save("Textures/Table/fav_slot_empty", "an empty favourite slot in the drawer")


def build():
    fav_plate()
    fav_drawer()
    fav_slot()
