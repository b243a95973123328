#!/usr/bin/env python3
"""Writes the small GIF pictures that the tests load, into tests/details/fixtures.

Standard library only: a plain GIF89a writer with its own LZW coder. The pictures
are patterns, not flags or maps: the tests compare what the window shows with the
decoded file, so any image that is not one colour serves.
"""

import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "details" / "fixtures"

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

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    word = ()
    for index in indices:
        longer = word + (index,)
        if longer in table:
            word = longer
            continue
        emit(table[word], size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = reset()
        else:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        word = (index,)
    emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(width, height, pixel):
    depth = 3  # 8 colours
    indices = [pixel(x, y) for y in range(height) for x in range(width)]
    data = lzw(indices, depth)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (depth - 1), 0, 0)
            + b"".join(bytes(c) for c in PALETTE)
            + b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
            + bytes([depth]) + blocks + b"\x00\x3b")


def main():
    # A flag smaller than its picture area: three bands and a dark corner.
    flag = gif(90, 60, lambda x, y: 0 if x < 6 and y < 6 else (2, 1, 3)[x // 30])
    # A map larger than its picture area: squares of eight colours.
    tile = 50
    map_ = gif(600, 720, lambda x, y: (x // tile + 3 * (y // tile)) % len(PALETTE))
    for path, content in (("frc/test-lgflag.gif", flag), ("mrc/test-map.gif", map_)):
        target = FIXTURES / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


if __name__ == "__main__":
    main()
