#!/usr/bin/env python3
"""Draws the sample artbook pages (plain shapes on coloured paper) into
content/pictures/artbook/artbook<N>.png. Run from anywhere; the pages are committed, so this
only needs running again when the drawings change."""

import math
import pathlib

from pngfile import write_png

WIDTH, HEIGHT = 96, 128
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "pictures" / "artbook"


def page(paper, ink, inside):
    frame = 6
    pixels = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            border = x < frame or y < frame or x >= WIDTH - frame or y >= HEIGHT - frame
            row.append(ink if border or inside(x, y) else paper)
        pixels.append(row)
    return pixels


def sun(x, y):
    return math.hypot(x - WIDTH / 2, y - HEIGHT / 2) < 28


def ridge(x, y):
    return y > HEIGHT - 30 - abs(x - WIDTH / 2) * 0.8 and y < HEIGHT - 12


def tower(x, y):
    return abs(x - WIDTH / 2) < 12 and 24 < y < HEIGHT - 12


def waves(x, y):
    return int(y + 6 * math.sin(x / 8)) % 24 < 6 and 16 < y < HEIGHT - 16


PAGES = [
    ((236, 226, 200, 255), (196, 72, 40, 255), sun),
    ((40, 52, 78, 255), (214, 188, 96, 255), ridge),
    ((208, 220, 214, 255), (52, 86, 70, 255), tower),
    ((22, 30, 36, 255), (92, 164, 196, 255), waves),
]

if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for number, (paper, ink, inside) in enumerate(PAGES, start=1):
        write_png(OUT / f"artbook{number}.png", page(paper, ink, inside))
