"""The two wheels, as the game's rules have them (game/rules/Wheel.h): their pockets in order
clockwise from 12 o'clock of the wheel picture, their zeros, the picture's resource suffix
and how a pocket is written. Every script that draws or places pockets reads them here."""

# The American wheel's second zero, written "00".
DOUBLE_ZERO = 37


class Wheel:
    def __init__(self, name, order, zeros, suffix):
        self.name = name
        self.order = order
        self.zeros = zeros
        self.suffix = suffix  # "" for the American pictures and scene, "_eu" and so on

    @property
    def pockets(self):
        return len(self.order)

    def pocket_angle(self, i):
        """Degrees clockwise from 12 o'clock to the centre of pocket index i."""
        return (i + 0.5) * 360 / self.pockets

    def board_order(self):
        """The zeros, then 1 to 36: the order of the history dialog's counts."""
        return list(self.zeros) + list(range(1, 37))


def num_text(n):
    return "00" if n == DOUBLE_ZERO else str(n)


AMERICAN = Wheel("American",
                 [0, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                  DOUBLE_ZERO, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2],
                 (0, DOUBLE_ZERO), "")
EUROPEAN = Wheel("European",
                 [0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24,
                  16, 33, 1, 20, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26],
                 (0,), "_eu")
WHEELS = (AMERICAN, EUROPEAN)
ZEROS = set(AMERICAN.zeros) | set(EUROPEAN.zeros)
