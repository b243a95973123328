// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a flag to a GIF 300 pixels wide (and its twin twice that), keeping the 4:3
// shape of the flag-icons drawings, which stays inside the flag control (463 x 290).
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { scaledGifs } from './picture-scales.mjs';

const require = createRequire(import.meta.url);
const FLAG_WIDTH = 300;
const FLAG_COLOURS = 128;
const OWN_FLAGS = new URL('../flags/', import.meta.url);

// 'own:NAME' is a drawing of ours in flags/NAME.svg; anything else a flag-icons code.
export function flagSvg(source) {
    const file = source.startsWith('own:')
        ? new URL(`${source.slice(4)}.svg`, OWN_FLAGS)
        : path.join(
              path.dirname(require.resolve('flag-icons/package.json')),
              'flags',
              '4x3',
              `${source}.svg`,
          );
    return fs.readFileSync(file, 'utf8');
}

// resvg draws no markers on a path without a stroke, and the stars of the US flag are
// markers on such a path; an invisible stroke brings them back.
export function withMarkersDrawn(svg) {
    return svg.replace(
        /(<path\b[^>]*?)(\s+marker-(?:start|mid|end)=)/g,
        '$1 stroke="#000" stroke-opacity="0"$2',
    );
}

export function flagGifs(source) {
    return scaledGifs(withMarkersDrawn(flagSvg(source)), FLAG_WIDTH, FLAG_COLOURS);
}
