#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the small GIF pictures that the tests load, into tests/details/fixtures, and
the seeds of the picture fuzzer that show the parts of a GIF, into
fuzz/corpus/picture_file.

Standard library only: a plain GIF writer with its own LZW coder. The pictures are
patterns, not flags or maps: the tests compare what the window shows with the decoded
file, so any image that is not one colour serves.
"""

import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "details" / "fixtures"
SEEDS = ROOT / "fuzz" / "corpus" / "picture_file"

PALETTE = [
    (0, 0, 0), (255, 255, 255), (200, 16, 46), (0, 56, 168),
    (0, 150, 57), (252, 209, 22), (120, 120, 120), (255, 140, 0),
]


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    # The table maps (code of a word, next index) to the code of the longer word.
    def reset():
        return {}, end + 1, min_code_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    word = None
    for index in indices:
        if word is None:
            word = index
            continue
        longer = table.get((word, index))
        if longer is not None:
            word = longer
            continue
        emit(word, size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = reset()
        else:
            table[(word, index)] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        word = index
    emit(word, size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                    for i in range(0, len(data), 255)) + b"\x00"


def colour_table(palette, depth):
    return b"".join(bytes(c) for c in palette) + b"\x00" * 3 * ((1 << depth) - len(palette))


def image(width, height, pixel, depth=3, left=0, top=0, interlaced=False, palette=None):
    """An image descriptor with its data; palette gives it a local colour table."""
    rows = list(range(height))
    if interlaced:
        rows = (list(range(0, height, 8)) + list(range(4, height, 8))
                + list(range(2, height, 4)) + list(range(1, height, 2)))
    indices = [pixel(x, y) for y in rows for x in range(width)]
    flags = (0x40 if interlaced else 0) | ((0x80 | (depth - 1)) if palette else 0)
    return (b"\x2c" + struct.pack("<HHHHB", left, top, width, height, flags)
            + (colour_table(palette, depth) if palette else b"")
            + bytes([max(depth, 2)]) + sub_blocks(lzw(indices, max(depth, 2))))


def gif(width, height, *blocks, depth=3, palette=PALETTE, version=b"GIF89a"):
    """A GIF file of the given blocks; palette None leaves out the global colour table."""
    flags = (0x80 | 0x70 | (depth - 1)) if palette else 0
    return (version + struct.pack("<HHBBB", width, height, flags, 0, 0)
            + (colour_table(palette, depth) if palette else b"") + b"".join(blocks) + b"\x3b")


def control(delay=0, transparent=None, disposal=0):
    """A graphic control extension."""
    flags = (disposal << 2) | (1 if transparent is not None else 0)
    return b"\x21\xf9\x04" + struct.pack("<BHB", flags, delay, transparent or 0) + b"\x00"


def picture(width, height, pixel):
    return gif(width, height, image(width, height, pixel))


def twice(pixel):
    """The same drawing at twice the pixels each way, with a line of one pixel that only
    the larger picture can show."""
    return lambda x, y: 6 if x == y else pixel(x // 2, y // 2)


def fixtures():
    # A flag smaller than its picture area: three bands and a dark corner.
    flag = lambda x, y: 0 if x < 6 and y < 6 else (2, 1, 3)[x // 30]
    # A map larger than its picture area: squares of eight colours.
    tile = 50
    map_ = lambda x, y: (x // tile + 3 * (y // tile)) % len(PALETTE)
    return {
        "frc/test-lgflag.gif": picture(90, 60, flag),
        "frc/test-lgflag@2x.gif": picture(180, 120, twice(flag)),
        "mrc/test-map.gif": picture(600, 720, map_),
        "mrc/test-map@2x.gif": picture(1200, 1440, twice(map_)),
    }


def seeds():
    stripes = lambda x, y: (x + y // 2) % len(PALETTE)
    return {
        "gif87a.gif": gif(8, 8, image(8, 8, stripes), version=b"GIF87a"),
        "interlaced.gif": gif(16, 16, image(16, 16, stripes, interlaced=True)),
        "local-colour-table.gif": gif(8, 8, image(8, 8, stripes, palette=PALETTE), palette=None),
        "transparent.gif": gif(8, 8, control(transparent=1), image(8, 8, stripes)),
        "two-colours.gif": gif(8, 8, image(8, 8, lambda x, y: (x ^ y) & 1, depth=1),
                               depth=1, palette=PALETTE[:2]),
        "image-inside-screen.gif": gif(10, 8, image(4, 4, stripes, left=3, top=2)),
        "two-frames.gif": gif(
            8, 8,
            b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00",
            b"\x21\xfe" + sub_blocks(b"two frames"),
            control(delay=10, disposal=2), image(8, 8, stripes),
            control(delay=10, transparent=0), image(4, 4, stripes, left=2, top=2)),
    }


def main():
    for folder, files in ((FIXTURES, fixtures()), (SEEDS, seeds())):
        for path, content in files.items():
            target = folder / path
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)


if __name__ == "__main__":
    main()
