"""Draws the rival sect's turn-order avatars (its boss and its servant): a head and shoulders in
the sect's teal on a dark ground, the boss crowned by a crest."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from pngfile import write_png  # noqa: E402

SIZE = 64
GROUND = (24, 30, 34, 255)
RIM = (31, 107, 102, 255)
BODY = (58, 150, 142, 255)
EYES = (207, 242, 238, 255)


def avatar(crest):
    pixels = [[GROUND] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if x < 2 or y < 2 or x >= SIZE - 2 or y >= SIZE - 2:
                pixels[y][x] = RIM
                continue
            head = (x - 32) ** 2 + (y - 26) ** 2 <= 13 ** 2
            shoulders = y >= 44 and abs(x - 32) <= 10 + (y - 44)
            horn = crest and 6 <= y <= 16 and (abs(x - 20) <= (y - 6) // 3 or abs(x - 44) <= (y - 6) // 3)
            if head or shoulders or horn:
                pixels[y][x] = BODY
            if 24 <= y <= 27 and (24 <= x <= 28 or 36 <= x <= 40):
                pixels[y][x] = EYES
    return pixels


if __name__ == "__main__":
    out = pathlib.Path(__file__).resolve().parent.parent / "content" / "pictures" / "avatars"
    write_png(out / "kyrathi_boss.png", avatar(True))
    write_png(out / "kyrathi_drudge.png", avatar(False))
