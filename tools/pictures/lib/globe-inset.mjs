// SPDX-License-Identifier: GPL-3.0-or-later
// A small globe in a corner that shows where the map's frame lies on the Earth.
import { geoOrthographic, geoPath } from 'd3-geo';
import { STYLE } from './map-style.mjs';

const RADIUS = 46;
const INSET = 10; // gap between the globe and the picture's edge

// The picture's edge, walked in steps and turned back into degrees.
function frameOutline(projection, [width, height]) {
    const points = [];
    const steps = 24;
    const edge = (x, y) => points.push(projection.invert([x, y]));
    for (let i = 0; i < steps; ++i) edge((width * i) / steps, 0);
    for (let i = 0; i < steps; ++i) edge(width, (height * i) / steps);
    for (let i = steps; i > 0; --i) edge((width * i) / steps, height);
    for (let i = steps; i >= 0; --i) edge(0, (height * i) / steps);
    return { type: 'LineString', coordinates: points };
}

// The corner whose globe covers least of the boxes that must stay visible.
function pickCorner([width, height], keepClear) {
    const side = 2 * RADIUS + 4;
    const corners = [
        [INSET, height - INSET - side],
        [width - INSET - side, height - INSET - side],
        [width - INSET - side, INSET],
        [INSET, INSET],
    ];
    const overlap = ([x, y]) =>
        keepClear.reduce((sum, [[x0, y0], [x1, y1]]) => {
            const w = Math.min(x + side, x1) - Math.max(x, x0);
            const h = Math.min(y + side, y1) - Math.max(y, y0);
            return sum + (w > 0 && h > 0 ? w * h : 0);
        }, 0);
    const [x, y] = corners.reduce((best, corner) =>
        overlap(corner) < overlap(best) ? corner : best,
    );
    return [x + side / 2, y + side / 2];
}

export function globeInset(world, map, keepClear) {
    const [width, height] = map.size;
    const centre = map.projection.invert([width / 2, height / 2]);
    const [cx, cy] = pickCorner(map.size, keepClear);
    const globe = geoOrthographic()
        .rotate([-centre[0], -centre[1]])
        .scale(RADIUS)
        .translate([cx, cy])
        .clipAngle(90);
    const path = geoPath(globe).digits(1);
    // A frame too small to outline on the globe becomes a dot.
    const outline = frameOutline(map.projection, map.size);
    const [[x0, y0], [x1, y1]] = path.bounds(outline);
    const [x, y] = [(x0 + x1) / 2, (y0 + y1) / 2].map((v) => v.toFixed(1));
    const spot =
        x1 - x0 < 6 && y1 - y0 < 6
            ? `<circle cx="${x}" cy="${y}" r="3" fill="${STYLE.highlight}"/>`
            : `<path d="${path(outline)}" fill="none" stroke="${STYLE.highlight}" stroke-width="1.5"/>`;
    return [
        `<circle cx="${cx}" cy="${cy}" r="${RADIUS + 2}" fill="${STYLE.halo}"/>`,
        `<path d="${path({ type: 'Sphere' })}" fill="${STYLE.sea}"/>`,
        `<path d="${path(world.coarseLand)}" fill="${STYLE.globeLand}"/>`,
        spot,
        `<path d="${path({ type: 'Sphere' })}" fill="none" stroke="${STYLE.frame}" stroke-width="1"/>`,
    ].join('');
}
