// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the map of one picture entry to GIF files.
import { frameMap } from './map-frame.mjs';
import { mapSvg } from './map-svg.mjs';
import { scaledGifs } from './picture-scales.mjs';
import { selectShapes } from './world-features.mjs';

const MAP_COLOURS = 64;

// places: the [lon, lat] points where a territory too small to see gets its markers.
export function mapGifs(world, entry, places) {
    const map = frameMap(entry, selectShapes(world, entry.map), places);
    return scaledGifs(mapSvg(world, map, entry.area), map.size[0], MAP_COLOURS);
}
