#!/usr/bin/env python3
"""Draws the program's two icons and writes them as .ico files.

    python3 tools/make_icons.py     (needs only Python 3)

window/nolt.ico  the application icon: a lined exercise page with a pen stroke
window/wave.ico  the sound-file icon of the recording boxes: a white page with
                 a folded top right-hand corner and a loudspeaker emblem

Each is drawn pixel by pixel at 32 x 32 (and 16 x 16 for the application
icon), 32-bit with alpha, so the same run always writes the same bytes.
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLEAR = (0, 0, 0, 0)


def canvas(size):
    return [[CLEAR] * size for _ in range(size)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def page(img, x0, y0, x1, y1, fold):
    """A white page with a black outline; its top right corner folded."""
    black, white, grey = (0, 0, 0, 255), (255, 255, 255, 255), (192, 192, 192, 255)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            cut = (x - (x1 - fold)) > (y - y0)  # above the fold's diagonal
            if cut:
                continue
            edge = x in (x0, x1) or y in (y0, y1) or (x - (x1 - fold)) == (y - y0)
            img[y][x] = black if edge else white
    # the folded-over flap
    for y in range(y0, y0 + fold + 1):
        for x in range(x1 - fold, x1 - fold + (y - y0) + 1):
            edge = x == x1 - fold or y == y0 + fold or (x - (x1 - fold)) == (y - y0)
            img[y][x] = black if edge else grey


def wave_icon():
    img = canvas(32)
    page(img, 5, 1, 26, 30, 7)
    blue, dark = (0, 96, 200, 255), (0, 48, 120, 255)
    # loudspeaker: a box and a cone
    rect(img, 9, 14, 11, 19, dark)
    for i, x in enumerate(range(12, 16)):
        rect(img, x, 14 - i, x, 19 + i, blue)
    # two sound arcs
    for r, colour in ((4, blue), (7, dark)):
        for y in range(16 - r, 18 + r):
            d = abs(y - 16.5)
            if d <= r:
                x = 16 + int(round((r * r - d * d) ** 0.5))
                if x <= 24:
                    img[y][x] = colour
    return img


def app_icon(size):
    img = canvas(size)
    s = size / 32.0
    page(img, int(4 * s), int(1 * s), int(27 * s), int(30 * s), int(6 * s))
    line, margin, pen = (128, 160, 224, 255), (224, 48, 48, 255), (192, 0, 192, 255)
    for y in range(int(9 * s), int(28 * s), max(2, int(4 * s))):
        rect(img, int(6 * s), y, int(25 * s), y, line)
    rect(img, int(9 * s), int(7 * s), int(9 * s), int(28 * s), margin)
    for i in range(int(12 * s)):  # a diagonal pen stroke
        x, y = int(13 * s) + i, int(24 * s) - i
        rect(img, x, y, min(x + max(1, int(s)), size - 1), y, pen)
    return img


def ico_image(img):
    size = len(img)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(struct.pack('BBBB', b, g, r, a) for row in reversed(img) for (r, g, b, a) in row)
    row_bytes = ((size + 31) // 32) * 4
    mask = b''
    for row in reversed(img):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (row_bytes * 8 - 1 - x)
        mask += bits.to_bytes(row_bytes, 'big')
    return header + pixels + mask


def write_ico(path, images):
    data = [ico_image(img) for img in images]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for img, blob in zip(images, data):
        size = len(img)
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, 'wb') as f:
        f.write(out + b''.join(data))


if __name__ == '__main__':
    write_ico(os.path.join(ROOT, 'window', 'wave.ico'), [wave_icon()])
    write_ico(os.path.join(ROOT, 'window', 'nolt.ico'), [app_icon(32), app_icon(16)])
