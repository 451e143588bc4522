#!/usr/bin/env python3
"""Draws the 32 x 32 icons of the skill-tree and equipment skills into content/sprites/skills/: a dark tile
with a flat glyph that says what the skill does, in its discipline's colour. The pictures are
committed, so this only needs running again when a drawing changes or an icon is added.
Usage: make_skill_icons.py [output content folder]"""

import math
import pathlib
import sys

from pngfile import write_png

SIZE = 32
CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
CLEAR = (0, 0, 0, 0)
TILE = (24, 26, 34, 255)
WHITE = (236, 236, 228, 255)
GREY = (130, 136, 148, 255)
GOLD = (240, 196, 80, 255)
RED = (214, 70, 60, 255)
GREEN = (96, 200, 120, 255)
CYAN = (80, 210, 220, 255)
BLUE = (90, 150, 240, 255)
VIOLET = (160, 100, 220, 255)
ORANGE = (236, 140, 50, 255)


# Shapes, in pixel coordinates of the tile (x right, y down, centre at 15.5).
def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def path(points, w):
    def inside(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            length = (bx - ax) ** 2 + (by - ay) ** 2 or 1
            t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length))
            if math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) <= w / 2:
                return True
        return False

    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    return inside


def arc(cx, cy, r, w, start, end):
    """A ring between two angles in degrees (0 right, 90 down)."""
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > w / 2:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (angle - start) % 360 <= (end - start) % 360

    return inside


def arrow(x0, y0, x1, y1, w, head):
    angle = math.atan2(y1 - y0, x1 - x0)
    back = (x1 - head * math.cos(angle), y1 - head * math.sin(angle))
    side = (-math.sin(angle) * head * 0.8, math.cos(angle) * head * 0.8)
    tip = polygon([(x1, y1), (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])])
    shaft = path([(x0, y0), back], w)
    return lambda x, y: tip(x, y) or shaft(x, y)


def plus(cx, cy, r, w):
    return lambda x, y: (abs(x - cx) <= w / 2 and abs(y - cy) <= r) or (abs(y - cy) <= w / 2 and abs(x - cx) <= r)


def star(cx, cy, r):
    points = []
    for i in range(8):
        radius = r if i % 2 == 0 else r * 0.35
        angle = math.pi / 4 * i - math.pi / 2
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(points)


def shield(cx, cy, w, h):
    return polygon([(cx - w, cy - h), (cx + w, cy - h), (cx + w, cy), (cx, cy + h), (cx - w, cy)])


def hexagon(cx, cy, r):
    return polygon([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i)) for i in range(6)])


def person(cx, cy, s):
    head = disc(cx, cy - 4 * s, 2.6 * s)
    body = polygon([(cx - 4.5 * s, cy + 6 * s), (cx - 3 * s, cy), (cx + 3 * s, cy), (cx + 4.5 * s, cy + 6 * s)])
    return lambda x, y: head(x, y) or body(x, y)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


# One list of (shape, colour) per icon, drawn in order over the tile.
ICONS = {
    # Farwender: the blade's reach.
    "lunge": [(arrow(5, 26, 26, 5, 3, 8), WHITE), (path([(4, 22), (9, 27)], 2.5), GOLD)],
    "riposte": [(path([(6, 6), (26, 26)], 3), WHITE), (path([(26, 6), (6, 26)], 3), GREY),
                (arrow(22, 10, 12, 4, 2, 5), GOLD)],
    "flurry": [(path([(8, 6), (14, 26)], 2.5), WHITE), (path([(14, 6), (20, 26)], 2.5), WHITE),
               (path([(20, 6), (26, 26)], 2.5), WHITE)],
    "rapid-fire": [(box(4, 8, 13, 11), GOLD), (box(4, 15, 13, 18), GOLD), (box(4, 22, 13, 25), GOLD),
                   (polygon([(14, 7), (19, 9.5), (14, 12)]), ORANGE), (polygon([(14, 14), (19, 16.5), (14, 19)]), ORANGE),
                   (polygon([(14, 21), (19, 23.5), (14, 26)]), ORANGE), (path([(22, 16), (28, 16)], 2), WHITE)],
    # Bastimer: holding the line.
    "shove": [(box(22, 5, 25, 27), GREY), (arrow(4, 16, 20, 16, 4, 8), ORANGE)],
    "vigil": [(minus(polygon([(3, 16), (10, 9), (22, 9), (29, 16), (22, 23), (10, 23)]), disc(16, 16, 0)), WHITE),
              (disc(16, 16, 5), BLUE), (disc(16, 16, 2), TILE)],
    "spotlight": [(polygon([(12, 4), (20, 4), (28, 27), (4, 27)]), (250, 226, 140, 140)), (box(11, 3, 21, 7), GREY),
                  (disc(16, 25, 3), WHITE)],
    "spotlight-target": [(polygon([(12, 4), (20, 4), (27, 27), (5, 27)]), (250, 226, 140, 110)),
                         (ring(16, 21, 6, 2), RED), (plus(16, 21, 8, 1.5), RED)],
    # Orvandel: ranged fire.
    "volley": [(arc(16, 30, 20, 2, 215, 325), GREY), (arrow(6, 26, 10, 8, 2, 5), WHITE),
               (arrow(16, 27, 16, 5, 2, 5), WHITE), (arrow(26, 26, 22, 8, 2, 5), WHITE)],
    "overwatch-shot": [(ring(16, 16, 10, 2), RED), (plus(16, 16, 13, 2), RED), (disc(16, 16, 2.5), GOLD)],
    "weapon-cost-free": [(box(5, 10, 22, 15), GREY), (box(5, 15, 10, 23), GREY), (box(22, 11, 25, 13), WHITE),
                         (ring(22, 22, 5, 2), CYAN), (path([(18, 26), (26, 18)], 2), CYAN)],
    # Quillmond: fields and machines.
    "defensive-matrix": [(minus(hexagon(16, 16, 12), hexagon(16, 16, 9.5)), CYAN),
                         (minus(hexagon(16, 16, 6), hexagon(16, 16, 3.8)), CYAN), (path([(16, 4), (16, 28)], 1.5), BLUE)],
    "defensive-protocol": [(shield(16, 14, 10, 14), BLUE), (shield(16, 14, 7, 10.5), TILE),
                           (path([(11, 14), (15, 18), (21, 10)], 2.5), CYAN)],
    "prism-field": [(polygon([(16, 4), (28, 26), (4, 26)]), (150, 220, 240, 255)), (polygon([(16, 10), (23, 23), (9, 23)]), TILE),
                    (path([(2, 18), (11, 18)], 1.5), WHITE), (path([(21, 17), (30, 12)], 1.5), RED),
                    (path([(22, 19), (30, 19)], 1.5), GREEN), (path([(21, 21), (30, 26)], 1.5), BLUE)],
    "plasma-power-cell": [(box(9, 7, 23, 28), GREY), (box(13, 4, 19, 7), GREY), (box(11, 9, 21, 26), TILE),
                          (box(12, 17, 20, 25), VIOLET), (box(12, 12, 20, 15), VIOLET)],
    "electric-generator": [(ring(16, 16, 11, 2.5), GREY),
                           (polygon([(18, 5), (9, 18), (15, 18), (13, 27), (23, 13), (17, 13)]), GOLD)],
    # Tallowain: care and faith.
    "tallowain-heal": [(disc(16, 16, 12), (40, 90, 60, 255)), (plus(16, 16, 9, 6), GREEN)],
    "mend": [(plus(12, 12, 7, 4.5), GREEN), (path([(15, 28), (26, 17)], 3), GREY), (ring(26, 14, 3.5, 2.5), GREY)],
    "warding-prayer": [(shield(16, 15, 10, 14), GOLD), (shield(16, 15, 7.5, 11), TILE), (plus(16, 13, 5, 2.5), WHITE)],
    "bless-all": [(star(16, 10, 7), GOLD), (star(8, 22, 6), GOLD), (star(24, 22, 6), GOLD)],
    "overzealous": [(polygon([(16, 3), (25, 17), (22, 27), (10, 27), (7, 17), (12, 12), (13, 18)]), ORANGE),
                    (polygon([(16, 13), (20, 21), (18, 26), (14, 26), (12, 21)]), GOLD)],
    # Ardelion: command.
    "rally-cry": [(box(6, 4, 8, 28), GREY), (polygon([(8, 5), (26, 9), (8, 15)]), RED),
                  (arc(14, 21, 6, 1.5, 300, 60), WHITE), (arc(14, 21, 10, 1.5, 300, 60), WHITE)],
    "reinforcement": [(person(11, 18, 1.2), GREY), (person(20, 17, 1.3), WHITE), (plus(26, 7, 4, 2.5), GREEN)],
    "flesh-protocols": [(polygon([(16, 27), (4, 14), (5, 8), (10, 5), (16, 10), (22, 5), (27, 8), (28, 14)]), RED),
                        (path([(6, 16), (12, 16), (14, 11), (17, 21), (19, 16), (26, 16)], 1.5), WHITE)],
    # Kyrathi: the machine's ways.
    "kyrathi-restoration": [(arc(16, 16, 10, 3, 200, 340), CYAN), (polygon([(26, 8), (27, 17), (20, 13)]), CYAN),
                            (arc(16, 16, 10, 3, 20, 160), CYAN), (polygon([(6, 24), (5, 15), (12, 19)]), CYAN),
                            (plus(16, 16, 4, 2), GREEN)],
    "optimization": [(arc(16, 20, 11, 3, 180, 360), GREY), (path([(16, 20), (24, 12)], 2.5), GOLD), (disc(16, 20, 2.5), WHITE),
                     (arrow(7, 28, 7, 22, 1.5, 3), GREEN), (arrow(25, 28, 25, 22, 1.5, 3), GREEN)],
    "othrin-tech": [(box(9, 9, 23, 23), GREY), (box(12, 12, 20, 20), VIOLET),
                    (lambda x, y: (int(x) in (11, 15, 16, 20) and (4 <= y <= 8 or 24 <= y <= 28))
                     or (int(y) in (11, 15, 16, 20) and (4 <= x <= 8 or 24 <= x <= 28)), GREY)],
    "ulmaroth-algorithm": [(path([(10, 5), (5, 5), (5, 27), (10, 27)], 2), CYAN), (path([(22, 5), (27, 5), (27, 27), (22, 27)], 2), CYAN),
                           (box(10, 9, 11, 14), GREEN), (ring(17.5, 11.5, 2.8, 1.5), GREEN), (ring(12, 21, 2.8, 1.5), GREEN),
                           (box(18, 18, 19, 24), GREEN)],
    # Equipment skills: the glaive's and the backpack items'.
    "ember-reap": [(path([(5, 29), (15, 7)], 2.5), GREY), (arc(20, 12, 7, 4, 225, 45), ORANGE), (arc(20, 12, 7, 1.5, 250, 20), GOLD),
                   (arc(14, 18, 14, 1.5, 100, 170), GOLD)],
    "ember-thrust": [(arrow(4, 28, 27, 5, 3, 9), GREY), (polygon([(27, 5), (19, 8), (24, 13)]), ORANGE),
                     (path([(4, 20), (10, 26)], 1.5), GOLD), (path([(9, 15), (17, 23)], 1.5), GOLD)],
    "breach": [(box(4, 5, 11, 27), GREY), (box(21, 5, 28, 27), GREY),
               (polygon([(16, 6), (19, 13), (26, 12), (21, 17), (25, 24), (17, 20), (12, 26), (13, 18), (6, 15), (13, 13)]), ORANGE),
               (disc(16, 16, 3.5), GOLD)],
    "patch-up": [(polygon([(4, 20), (20, 4), (28, 12), (12, 28)]), (220, 210, 190, 255)), (box(13, 13, 19, 19), (190, 176, 150, 255)),
                 (plus(16, 16, 4, 2), RED)],
}


def draw(shapes):
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y)
            colour = TILE if corner >= 2 else CLEAR
            for inside, paint in shapes:
                if inside(x + 0.5, y + 0.5):
                    alpha = paint[3] / 255
                    colour = tuple(round(p * alpha + c * (1 - alpha)) for p, c in zip(paint[:3], colour[:3])) + (255,)
            row.append(colour)
        pixels.append(row)
    return pixels


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CONTENT
    for name, shapes in ICONS.items():
        write_png(out / "sprites" / "skills" / (name + ".png"), draw(shapes))


if __name__ == "__main__":
    main()
