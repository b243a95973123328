// Renders the map of one picture entry to GIF files.
import { frameMap } from './map-frame.mjs';
import { mapSvg } from './map-svg.mjs';
import { scaledGifs } from './picture-scales.mjs';
import { selectShapes } from './world-features.mjs';

const MAP_COLOURS = 64;

export function mapGifs(world, entry, coordinates) {
    const map = frameMap(entry, selectShapes(world, entry.map), coordinates);
    return scaledGifs(mapSvg(world, map, entry.area), map.size[0], MAP_COLOURS);
}
