// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the projection of one map: centred on the territory, fitted to its extent
// with a margin, and never closer than a few degrees so the neighbours show.
import { geoAzimuthalEqualArea, geoBounds, geoCircle, geoEqualEarth, geoPath } from 'd3-geo';
import { outlinePolygon } from './ocean-areas.mjs';

const SIZE = [500, 500];
const FILL = 0.72; // share of the picture the territory's extent may take
const MIN_SPAN = 6; // degrees across the picture at the closest
const TINY_SPAN = 16; // degrees across for a territory too small to see
const TINY_AREA = 120; // square pixels under which a territory is shown from afar
const SMALL_AREA = 400; // square pixels under which a territory gets a marker
const DEGREE = Math.PI / 180;

// [west, south, east, north] in degrees, { circle: [lon, lat, radius] } or 'sphere'.
function frameShape(frame) {
    if (frame === 'sphere') return { type: 'Sphere' };
    if (!Array.isArray(frame)) {
        const [lon, lat, radius] = frame.circle;
        return geoCircle().center([lon, lat]).radius(radius)();
    }
    const [west, south, east0, north] = frame;
    const east = east0 < west ? east0 + 360 : east0;
    return outlinePolygon([
        [west, south],
        [east, south],
        [east, north],
        [west, north],
    ]);
}

function centreOf(shape) {
    const [[west, south], [east, north]] = geoBounds(shape);
    const width = (east - west + 360) % 360 || (east > west ? 360 : 0);
    const lon = west + width / 2;
    return [lon > 180 ? lon - 360 : lon, (south + north) / 2];
}

function makeProjection(kind, centre) {
    if (kind === 'equalEarth') return geoEqualEarth().rotate([-centre[0], 0]);
    return geoAzimuthalEqualArea().rotate([-centre[0], -centre[1]]).clipAngle(150);
}

// Scale and translate so that the shape's projected box sits in the middle and takes
// at most `fill` of the picture, but no closer than `span` degrees across.
function fit(projection, shape, [width, height], { span, fill }) {
    projection.scale(1).translate([0, 0]);
    const [[x0, y0], [x1, y1]] = geoPath(projection).bounds(shape);
    const scale = Math.min(
        width / (span * DEGREE),
        x1 > x0 ? (fill * width) / (x1 - x0) : Infinity,
        y1 > y0 ? (fill * height) / (y1 - y0) : Infinity,
    );
    projection
        .scale(scale)
        .translate([width / 2 - (scale * (x0 + x1)) / 2, height / 2 - (scale * (y0 + y1)) / 2])
        .clipExtent([
            [0, 0],
            [width, height],
        ]);
    return projection;
}

// The map of one picture entry (see picture-sources.mjs). A territory that is
// missing from the shapes or too small to see gets a marker at each of its places,
// the [lon, lat] points of its coordinates.
export function frameMap(entry, selection, places) {
    const size = entry.size ?? SIZE;
    const frame = entry.frame ? frameShape(entry.frame) : selection;
    const centre = entry.centre ?? (frame ? centreOf(frame) : places[0]);
    if (!centre) throw new Error('no shape and no coordinates to centre on');
    const kind = entry.projection ?? 'azimuthal';
    const place = frame ?? { type: 'Point', coordinates: centre };
    const fill = entry.fill ?? FILL;
    let projection = fit(makeProjection(kind, centre), place, size, {
        span: entry.span ?? MIN_SPAN,
        fill,
    });

    const pixels = selection ? geoPath(projection).area(selection) : 0;
    if (!entry.area && pixels < TINY_AREA && !entry.frame && !entry.span) {
        projection = fit(makeProjection(kind, centre), place, size, { span: TINY_SPAN, fill });
    }
    const small = !entry.area && pixels < SMALL_AREA;
    if (small && places.length === 0) throw new Error('a marker needs the coordinates of the row');
    return {
        size,
        projection,
        selection,
        markers: small ? places : [],
        spanDegrees: size[0] / projection.scale() / DEGREE,
    };
}
