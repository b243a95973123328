// Renders the map of one picture entry to a GIF.
import { encodeGif } from './gif-file.mjs';
import { frameMap } from './map-frame.mjs';
import { mapSvg } from './map-svg.mjs';
import { renderSvg } from './render-svg.mjs';
import { selectShapes } from './world-features.mjs';

const MAP_COLOURS = 64;

export function mapGif(world, entry, coordinates) {
    const map = frameMap(entry, selectShapes(world, entry.map), coordinates);
    return encodeGif(renderSvg(mapSvg(world, map, entry.area), map.size[0]), MAP_COLOURS);
}
