#!/usr/bin/env python3
"""Draws the 48 x 48 pictures of the equipment into content/pictures/ui/equipment/: a flat
silhouette of the item (a rifle, a helm, a pack...) on a clear ground, ringed with a dark edge so
it reads on any tile. The pictures are committed, so this only needs running again when a
drawing changes or an item is added.
Usage: make_equipment_icons.py [output content folder]"""

import pathlib
import sys

from make_skill_icons import arc, box, disc, path, plus, polygon, ring
from pngfile import write_png

SIZE = 48
SAMPLES = 3  # per axis, for soft edges
CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
EDGE = (14, 14, 20)
STEEL = (168, 176, 190, 255)
DARK_STEEL = (96, 102, 116, 255)
BRASS = (212, 170, 82, 255)
WOOD = (132, 86, 50, 255)
LEATHER = (120, 84, 56, 255)
CLOTH = (110, 112, 120, 255)
ASH = (150, 146, 138, 255)
EMBER = (240, 122, 40, 255)
FLAME = (252, 200, 70, 255)
RED = (212, 64, 56, 255)
GREEN = (90, 196, 110, 255)
CYAN = (90, 214, 236, 255)
VIOLET = (160, 96, 220, 255)
WHITE = (238, 238, 230, 255)


def tri(a, b, c):
    return polygon([a, b, c])


# One list of (shape, colour) per picture, drawn in order; the file is <name>.png.
ICONS = {
    # Weapons.
    "arc_rifle": [(box(5, 20, 36, 25), DARK_STEEL), (box(36, 21, 44, 23), STEEL), (polygon([(5, 20), (13, 20), (13, 26), (4, 33), (2, 30)]), WOOD),
                  (box(17, 25, 21, 33), DARK_STEEL), (ring(27, 22.5, 4, 2), CYAN), (path([(38, 16), (41, 19), (39, 21), (43, 25)], 1.6), CYAN)],
    "shard_mortar": [(polygon([(10, 40), (30, 14), (37, 19), (17, 45)]), DARK_STEEL), (polygon([(28, 12), (33, 8), (40, 14), (36, 19)]), STEEL),
                     (box(6, 40, 26, 44), WOOD), (tri((38, 4), (42, 2), (41, 7)), CYAN), (tri((43, 9), (46, 8), (44, 12)), CYAN),
                     (tri((33, 2), (36, 1), (36, 5)), CYAN)],
    "talvic_flamer": [(box(4, 22, 26, 29), DARK_STEEL), (box(8, 29, 13, 37), DARK_STEEL), (disc(12, 17, 5), RED), (box(26, 23, 30, 28), STEEL),
                      (polygon([(30, 25.5), (38, 18), (46, 22), (42, 26), (46, 30), (38, 33)]), EMBER),
                      (polygon([(31, 25.5), (37, 21.5), (41, 25.5), (37, 29.5)]), FLAME)],
    "pyrelance": [(path([(4, 44), (28, 20)], 4), WOOD), (polygon([(26, 18), (34, 7), (45, 3), (41, 14), (30, 22)]), STEEL),
                  (polygon([(31, 16), (37, 9), (42, 6), (39, 12), (33, 18)]), EMBER), (polygon([(35, 12), (39, 8), (38, 11)]), FLAME),
                  (disc(27, 21, 3.5), BRASS), (box(10, 34, 14, 38), BRASS)],
    "ember_glaive": [(path([(8, 44), (30, 14)], 3.5), WOOD), (box(26, 16, 32, 20), BRASS),
                     (polygon([(28, 14), (30, 4), (40, 2), (46, 10), (40, 20), (34, 18), (40, 11), (36, 7)]), STEEL),
                     (polygon([(40, 5), (44, 10), (40, 17), (42, 10)]), EMBER)],
    "grudge_blade": [(polygon([(21, 30), (24, 3), (27, 30)]), STEEL), (path([(24, 6), (24, 27)], 1), WHITE),
                     (box(14, 30, 34, 34), RED), (box(22, 34, 26, 42), LEATHER), (disc(24, 44, 3), RED)],
    "duel_sling": [(path([(6, 8), (14, 24), (22, 34)], 2.5), LEATHER), (path([(42, 8), (34, 24), (26, 34)], 2.5), LEATHER),
                   (polygon([(18, 32), (24, 38), (30, 32), (24, 42)]), LEATHER), (disc(24, 35, 5), ASH), (disc(6, 8, 3), BRASS), (disc(42, 8, 3), BRASS)],
    "sorveth_neural_unmaker": [(disc(24, 22, 13), VIOLET), (arc(24, 22, 8, 2, 180, 360), (80, 40, 120, 255)), (path([(24, 10), (24, 34)], 2), (80, 40, 120, 255)),
                               (path([(10, 36), (17, 31)], 2.5), STEEL), (path([(38, 36), (31, 31)], 2.5), STEEL), (path([(24, 35), (24, 45)], 2.5), STEEL),
                               (path([(15, 15), (33, 29)], 2.5), RED)],
    # Head, torso, legs, hands.
    "plate_helm": [(polygon([(10, 30), (10, 18), (16, 9), (24, 6), (32, 9), (38, 18), (38, 30), (34, 40), (14, 40)]), STEEL),
                   (box(14, 22, 34, 26), EDGE + (255,)), (path([(24, 6), (24, 20)], 2), DARK_STEEL), (path([(24, 28), (24, 38)], 2), DARK_STEEL),
                   (disc(13, 33, 1.5), BRASS), (disc(35, 33, 1.5), BRASS)],
    "forge_hood": [(polygon([(8, 42), (10, 20), (18, 8), (30, 8), (38, 20), (40, 42), (32, 36), (16, 36)]), LEATHER),
                   (polygon([(15, 34), (16, 22), (24, 16), (32, 22), (33, 34)]), EDGE + (255,)), (box(17, 23, 31, 27), BRASS),
                   (disc(20, 25, 1.8), EMBER), (disc(28, 25, 1.8), EMBER)],
    "ash_mantle": [(polygon([(16, 6), (32, 6), (44, 42), (36, 38), (30, 44), (24, 38), (18, 44), (12, 38), (4, 42)]), ASH),
                   (polygon([(18, 6), (30, 6), (27, 12), (21, 12)]), CLOTH), (disc(24, 12, 3), BRASS), (path([(19, 16), (12, 38)], 1.2), CLOTH),
                   (path([(29, 16), (36, 38)], 1.2), CLOTH)],
    "plated_greaves": [(polygon([(9, 6), (19, 6), (20, 34), (24, 42), (9, 42)]), STEEL), (polygon([(29, 6), (39, 6), (39, 42), (24, 42), (28, 34)]), STEEL),
                       (box(9, 16, 20, 18), DARK_STEEL), (box(28, 16, 39, 18), DARK_STEEL), (box(9, 27, 20, 29), DARK_STEEL),
                       (box(28, 27, 39, 29), DARK_STEEL), (disc(14, 11, 1.5), BRASS), (disc(34, 11, 1.5), BRASS)],
    "vanguard_gauntlets": [(polygon([(12, 44), (12, 30), (8, 22), (12, 14), (36, 14), (40, 22), (36, 30), (36, 44)]), STEEL),
                           (box(12, 8, 17, 20), DARK_STEEL), (box(18, 6, 23, 20), DARK_STEEL), (box(24, 6, 29, 20), DARK_STEEL),
                           (box(30, 8, 35, 20), DARK_STEEL), (box(12, 34, 36, 38), BRASS), (plus(24, 25, 4, 2.5), RED)],
    # Backpacks.
    "field_mending_kit": [(box(6, 14, 42, 40), WHITE), (box(18, 8, 30, 14), DARK_STEEL), (box(21, 10, 27, 14), EDGE + (255,)),
                          (plus(24, 27, 9, 5), GREEN), (box(6, 19, 42, 20), ASH)],
    "stim_satchel": [(polygon([(8, 16), (40, 16), (42, 42), (6, 42)]), LEATHER), (polygon([(8, 16), (40, 16), (38, 28), (10, 28)]), (150, 108, 72, 255)),
                     (box(21, 24, 27, 30), BRASS), (path([(14, 16), (18, 4), (30, 4), (34, 16)], 2.5), LEATHER),
                     (box(14, 32, 34, 36), GREEN), (box(34, 33, 38, 35), STEEL)],
    "orbdrone_cradle": [(arc(24, 26, 16, 5, 0, 180), DARK_STEEL), (box(6, 24, 10, 30), DARK_STEEL), (box(38, 24, 42, 30), DARK_STEEL),
                        (disc(24, 22, 10), STEEL), (disc(24, 22, 5), CYAN), (disc(24, 22, 2), WHITE), (box(20, 40, 28, 45), DARK_STEEL)],
    "noise_reductor": [(box(10, 10, 30, 40), DARK_STEEL), (box(13, 13, 27, 37), (60, 64, 76, 255)),
                       (lambda x, y: 14 <= x <= 26 and 15 <= y <= 35 and int(y) % 4 == 0, STEEL),
                       (arc(30, 25, 7, 2, 300, 60), CYAN), (arc(30, 25, 13, 2, 300, 60), CYAN), (path([(32, 12), (46, 38)], 3), RED)],
    "breaching_charge": [(box(8, 20, 40, 40), (180, 60, 48, 255)), (box(8, 26, 40, 29), DARK_STEEL), (box(8, 33, 40, 36), DARK_STEEL),
                         (box(28, 12, 38, 20), DARK_STEEL), (disc(33, 16, 2), GREEN), (path([(14, 20), (12, 12), (18, 6)], 2), ASH),
                         (disc(19, 5, 2.5), FLAME)],
}


def coverage(inside, x, y):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def draw(shapes):
    rgb = [[(0.0, 0.0, 0.0) for _ in range(SIZE)] for _ in range(SIZE)]
    alpha = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            colour, a = (0.0, 0.0, 0.0), 0.0
            for inside, paint in shapes:
                c = coverage(inside, x, y) * paint[3] / 255
                if c <= 0:
                    continue
                colour = tuple(p * c + q * (1 - c) if a > 0 else p for p, q in zip(paint[:3], colour))
                a = c + a * (1 - c)
            rgb[y][x], alpha[y][x] = colour, a
    # A dark rim one pixel wide around the silhouette.
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            a = alpha[y][x]
            near = max((alpha[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                        if 0 <= y + dy < SIZE and 0 <= x + dx < SIZE), default=0.0)
            rim = max(0.0, near - a)
            total = a + rim * (1 - a)
            if total <= 0:
                row.append((0, 0, 0, 0))
                continue
            colour = tuple((c * a + e * rim * (1 - a)) / total for c, e in zip(rgb[y][x], EDGE))
            row.append(tuple(round(min(255, max(0, c))) for c in colour) + (round(255 * total),))
        pixels.append(row)
    return pixels


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CONTENT
    for name, shapes in ICONS.items():
        write_png(out / "pictures" / "ui" / "equipment" / (name + ".png"), draw(shapes))


if __name__ == "__main__":
    main()
