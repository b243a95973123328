// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one framed map as SVG: sea, the ocean or territory it is about, the other
// land, a marker for what is too small to see, and a locator globe.
import { geoDistance, geoGraticule, geoPath } from 'd3-geo';
import { globeInset } from './globe-inset.mjs';
import { STYLE } from './map-style.mjs';
import { outlineOf } from './shape-outline.mjs';
import { CASPIAN, OCEAN_AREAS } from './ocean-areas.mjs';

const MARKER_RADIUS = 12;
const DOT_BELOW = 3; // pixels
const DOT_RADIUS = 2;
const GLOBE_BELOW_SPAN = 60; // degrees across; wider maps show where they lie themselves

function graticuleStep(spanDegrees) {
    if (spanDegrees > 90) return 30;
    if (spanDegrees > 40) return 10;
    if (spanDegrees > 15) return 5;
    return spanDegrees > 6 ? 2 : 1;
}

// The ocean in its colour; the Pacific is the sea that no other ocean takes.
function oceanLayer(path, ocean) {
    if (!ocean) return '';
    const fill = (shape, colour) => `<path d="${path(shape)}" fill="${colour}"/>`;
    const layers =
        ocean === 'pacific'
            ? [fill({ type: 'Sphere' }, STYLE.ocean)].concat(
                  Object.values(OCEAN_AREAS).map((area) => fill(area, STYLE.sea)),
              )
            : [fill(OCEAN_AREAS[ocean], STYLE.ocean)];
    return layers.join('') + fill(CASPIAN, STYLE.sea);
}

// Filled, then stroked along its coasts and borders only.
function filledShape(path, polygons, fill, edge, width) {
    const shape = path({ type: 'MultiPolygon', coordinates: polygons });
    const outline = path(outlineOf(polygons));
    const stroke = `fill="none" stroke="${edge}" stroke-width="${width}" stroke-linejoin="round"`;
    return (
        (shape ? `<path d="${shape}" fill="${fill}"/>` : '') +
        (outline ? `<path d="${outline}" ${stroke}/>` : '')
    );
}

// Islands smaller than a few pixels become dots, so a scattered archipelago shows.
function islandDots(path, selection) {
    return selection.coordinates
        .map((rings) => path.bounds({ type: 'Polygon', coordinates: rings }))
        .filter(
            ([[x0, y0], [x1, y1]]) =>
                Number.isFinite(x0) && x1 - x0 < DOT_BELOW && y1 - y0 < DOT_BELOW,
        )
        .map(([[x0, y0], [x1, y1]]) => {
            const [x, y] = [(x0 + x1) / 2, (y0 + y1) / 2].map((v) => v.toFixed(1));
            return `<circle cx="${x}" cy="${y}" r="${DOT_RADIUS}" fill="${STYLE.highlightEdge}"/>`;
        })
        .join('');
}

// Every halo goes below every ring, so that rings close together stay whole.
function markerLayer(points) {
    const rings = (colour, width) =>
        points
            .map(
                ([x, y]) =>
                    `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="${MARKER_RADIUS}" fill="none" stroke="${colour}" stroke-width="${width}"/>`,
            )
            .join('');
    return rings(STYLE.halo, 5) + rings(STYLE.highlight, 2.5);
}

// The country parts that can reach into the picture: those whose circle meets the
// circle round the picture's corners. Maps of half the world and more keep them all.
function visibleParts(world, { projection, size: [width, height] }) {
    const centre = projection.invert([width / 2, height / 2]);
    const corners = [
        [0, 0],
        [width, 0],
        [0, height],
        [width, height],
    ].map((corner) => projection.invert(corner));
    if (corners.some((corner) => !corner || !Number.isFinite(corner[0]))) return world.parts;
    const sight = Math.max(...corners.map((corner) => geoDistance(centre, corner)));
    if (sight > Math.PI / 2) return world.parts;
    return world.parts.filter(
        (part) => geoDistance(centre, part.centre) - part.reach < 1.1 * sight,
    );
}

export function mapSvg(world, map, area) {
    const [width, height] = map.size;
    const { projection, selection, markers } = map;
    const markerPoints = markers.map((place) => projection(place)).filter(Boolean);
    const path = geoPath(projection).digits(1);
    const land = visibleParts(world, map).map((part) => part.polygon.coordinates);
    const graticule = geoGraticule().step(Array(2).fill(graticuleStep(map.spanDegrees)))();
    const parts = [
        `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
        `<rect width="${width}" height="${height}" fill="${STYLE.halo}"/>`,
        `<path d="${path({ type: 'Sphere' })}" fill="${STYLE.sea}"/>`,
        oceanLayer(path, area !== 'world' && area),
        `<path d="${path(graticule)}" fill="none" stroke="${STYLE.graticule}" stroke-width="0.5"/>`,
        filledShape(path, land, STYLE.land, STYLE.border, STYLE.borderWidth),
    ];
    if (selection) {
        parts.push(
            filledShape(
                path,
                selection.coordinates,
                STYLE.highlight,
                STYLE.highlightEdge,
                STYLE.highlightWidth,
            ),
            islandDots(path, selection),
        );
    }
    parts.push(markerLayer(markerPoints));
    if (!area && map.spanDegrees < GLOBE_BELOW_SPAN) {
        const keepClear = [selection && path.bounds(selection)].filter(Boolean);
        const r = MARKER_RADIUS + 3;
        for (const [x, y] of markerPoints) {
            keepClear.push([
                [x - r, y - r],
                [x + r, y + r],
            ]);
        }
        parts.push(globeInset(world, map, keepClear));
    }
    parts.push(
        `<path d="${path({ type: 'Sphere' })}" fill="none" stroke="${STYLE.frame}" stroke-width="1"/>`,
        `<rect x="0.5" y="0.5" width="${width - 1}" height="${height - 1}" fill="none" ` +
            `stroke="${STYLE.frame}"/>`,
        '</svg>',
    );
    return parts.join('');
}
