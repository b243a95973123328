// SPDX-License-Identifier: GPL-3.0-or-later
// Turns rendered RGBA pixels into a single-frame GIF with a palette of its own.
import gifenc from 'gifenc';

const { GIFEncoder, applyPalette, quantize } = gifenc;

export function encodeGif({ pixels, width, height }, maxColors) {
    const rgba = new Uint8Array(pixels.buffer, pixels.byteOffset, pixels.length);
    const palette = quantize(rgba, maxColors);
    const index = applyPalette(rgba, palette);
    const gif = GIFEncoder();
    gif.writeFrame(index, width, height, { palette });
    gif.finish();
    return Buffer.from(gif.bytes());
}
