// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture at its own size and at twice it, both drawn from the same SVG: a
// screen that scales by two shows "name@2x.gif" in the place of "name.gif" (Qt's
// naming), at the same size but sharp.
import { encodeGif } from './gif-file.mjs';
import { renderSvg } from './render-svg.mjs';

export const SCALES = [
    { suffix: '', factor: 1 },
    { suffix: '@2x', factor: 2 },
];

// [{ suffix, factor, gif }] of an SVG that is `width` pixels wide at its own size.
export function scaledGifs(svg, width, maxColors) {
    return SCALES.map(({ suffix, factor }) => ({
        suffix,
        factor,
        gif: encodeGif(renderSvg(svg, width * factor), maxColors),
    }));
}
