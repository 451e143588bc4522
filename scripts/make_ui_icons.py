#!/usr/bin/env python3
"""Draws the small interface icons of the content: the awakening modifiers (a ring with a
diamond, one colour each) into content/pictures/ui/modifiers/ and the canticles (a framed glyph
that says what the canticle does) into content/pictures/ui/canticles/. The pictures are
committed, so this only needs running again when a drawing changes or an icon is added.
Usage: make_ui_icons.py [output content folder]"""

import math
import pathlib
import sys

from pngfile import write_png

SIZE = 48
CENTRE = (SIZE - 1) / 2
CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
CLEAR = (0, 0, 0, 0)
BACK = (20, 18, 26, 230)


def lighter(colour, amount=30):
    return tuple(min(255, c + amount) for c in colour) + (255,)


def draw(paint):
    return [[paint(x - CENTRE, y - CENTRE) for x in range(SIZE)] for y in range(SIZE)]


# Modifiers: the enemy's strengthening, all alike but for their colour.
MODIFIERS = {
    "Modifier_DrainedMinds": (220, 90, 60),
    "Modifier_IronResolve": (90, 170, 220),
    "Modifier_Sentries": (120, 140, 160),
    "Modifier_SilentHalls": (200, 180, 80),
    "Modifier_TombAblaze": (150, 110, 200),
    "Modifier_WakingHost": (110, 190, 120),
    "Modifier_WarHost": (210, 120, 170),
    "Modifier_WatchfulDark": (230, 150, 60),
    "Modifier_RestlessDead": (196, 192, 170),
}


def modifier(colour):
    ring, inner = colour + (255,), lighter(colour)

    def paint(dx, dy):
        r = math.hypot(dx, dy)
        if r >= 22:
            return CLEAR
        if r >= 18:
            return ring
        return inner if abs(dx) + abs(dy) <= 12 else BACK

    return draw(paint)


# Canticle glyphs, in pixels from the centre (y grows downwards).
def near_path(dx, dy, points, width):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = (bx - ax) ** 2 + (by - ay) ** 2
        t = max(0.0, min(1.0, ((dx - ax) * (bx - ax) + (dy - ay) * (by - ay)) / length))
        if math.hypot(dx - ax - t * (bx - ax), dy - ay - t * (by - ay)) < width:
            return True
    return False


def bolt(dx, dy):  # energy damage
    return near_path(dx, dy, [(5, -13), (-5, 1), (5, -1), (-5, 13)], 2.2)


def blade(dx, dy):  # physical damage
    return (abs(dx) < 2.5 and -13 < dy < 6) or (abs(dy - 7) < 1.5 and abs(dx) < 7) or (abs(dx) < 1.5 and 8 < dy < 13)


def cracked_square(dx, dy):  # physical armour broken
    inside = max(abs(dx), abs(dy)) < 11 and max(abs(dx), abs(dy)) >= 7
    return inside and abs(dx + dy * 0.3) > 1.5


def cracked_diamond(dx, dy):  # energy armour broken
    d = abs(dx) + abs(dy)
    return 8 <= d < 13 and abs(dx - dy * 0.3) > 1.5


def eye(dx, dy):  # cognition gained
    r = math.hypot(dx, dy * 1.8)
    return (10 <= r < 13) or math.hypot(dx, dy) < 4


def rising_dots(dx, dy):  # cognition every turn
    return any(math.hypot(dx - cx, dy - cy) < 3.5 for cx, cy in ((-8, 7), (0, 0), (8, -7)))


def piercing_arrow(dx, dy):  # hits through armour
    along, across = (dx - dy) / math.sqrt(2), (dx + dy) / math.sqrt(2)
    shaft = abs(across) < 1.8 and -13 < along < 8
    head = 6 <= along < 14 and abs(across) < (14 - along)
    wall = abs(dx + dy) < 2 and abs(dx - dy) < 12 and abs(across) >= 3
    return shaft or head or wall


def chevrons(dx, dy):  # movement for every ally
    return any(abs(abs(dy) - (off - dx)) < 2.2 and abs(dy) < 10 for off in (-3, 7))


def shield(dx, dy):  # armour maxima raised
    outline = abs(dx) < 11 and -12 < dy < 4 or (dy >= 4 and abs(dx) < 11 - (dy - 4) * 1.3)
    hole = abs(dx) < 7 and -8 < dy < 3 or (dy >= 3 and abs(dx) < 7 - (dy - 3) * 1.3)
    return outline and not hole


def small_cross(dx, dy):  # troops repaired
    return (abs(dx) < 3 and abs(dy) < 9) or (abs(dy) < 3 and abs(dx) < 9)


def large_cross(dx, dy):  # every ally repaired
    return (abs(dx) < 4.5 and abs(dy) < 13) or (abs(dy) < 4.5 and abs(dx) < 13)


def waves(dx, dy):  # weapon spirit calmed
    return any(abs(dy - off - 2.5 * math.sin(dx / 3)) < 1.6 for off in (-7, 0, 7)) and abs(dx) < 12


def shield_arrow(dx, dy):  # armour back each turn and a step more
    return shield(dx, dy) or (abs(dx) < 1.8 and -5 < dy < 5) or (-8 < dy < -2 and abs(dx) < dy + 8)


def double_chevron_up(dx, dy):  # movement and cognition each turn
    up = any(abs(abs(dx) - (dy - off)) < 2.2 and abs(dx) < 10 for off in (-8, 2))
    return up or math.hypot(dx, dy - 10) < 2.5


CANTICLES = {
    "Canticle_BenedictionOfTheVelkenmar": ((120, 140, 240), bolt),
    "Canticle_CantOfTheDulvenrow": ((230, 110, 80), blade),
    "Canticle_ChantOfTheSkarnveilFist": ((220, 150, 70), cracked_square),
    "Canticle_CiphrantHarvest": ((90, 210, 220), eye),
    "Canticle_Hushmere": ((100, 170, 240), cracked_diamond),
    "Canticle_IncantationsOfTheBrathmoor": ((80, 200, 170), rising_dots),
    "Canticle_LitanyOfTheZaphrine": ((180, 120, 230), piercing_arrow),
    "Canticle_MentivarOfMomentum": ((120, 210, 110), chevrons),
    "Canticle_OverwhelmingHaloveths": ((200, 200, 215), shield),
    "Canticle_PrayerOfTegrium": ((150, 220, 140), small_cross),
    "Canticle_PrayerOfTitanium": ((235, 235, 235), large_cross),
    "Canticle_TamingTheVessant": ((230, 130, 190), waves),
    "Canticle_Yssalune": ((230, 200, 100), shield_arrow),
    "Canticle_YssaluneChorus": ((210, 220, 110), double_chevron_up),
}


def canticle(colour, glyph):
    frame, ink = colour + (255,), lighter(colour, 20)

    def paint(dx, dy):
        # A square with cut corners, so a canticle never reads as a modifier's ring.
        edge = max(abs(dx), abs(dy))
        if edge >= 23 or abs(dx) + abs(dy) >= 38:
            return CLEAR
        if edge >= 20 or abs(dx) + abs(dy) >= 35:
            return frame
        return ink if glyph(dx, dy) else BACK

    return draw(paint)


if __name__ == "__main__":
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CONTENT
    for name, colour in MODIFIERS.items():
        write_png(root / "pictures" / "ui" / "modifiers" / f"{name}.png", modifier(colour))
    for name, (colour, glyph) in CANTICLES.items():
        write_png(root / "pictures" / "ui" / "canticles" / f"{name}.png", canticle(colour, glyph))
