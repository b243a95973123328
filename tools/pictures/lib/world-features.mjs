// SPDX-License-Identifier: GPL-3.0-or-later
// Natural Earth country shapes (world-atlas) and the parts of them a map picks out.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { geoArea, geoCentroid, geoDistance } from 'd3-geo';
import { feature } from 'topojson-client';

const require = createRequire(import.meta.url);

function readTopology(name) {
    return JSON.parse(fs.readFileSync(require.resolve(`world-atlas/${name}`), 'utf8'));
}

function polygonsOf(geometry) {
    if (!geometry) return [];
    return geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
}

function inBox([lon, lat], [west, south, east, north]) {
    const east360 = east < west ? east + 360 : east;
    const lon360 = lon < west ? lon + 360 : lon;
    return lon360 >= west && lon360 <= east360 && lat >= south && lat <= north;
}

// Rings cut at the antimeridian may hold both -180 and 180 after quantisation, which
// would make them span every longitude: such a point goes to the side of the ring.
// Antarctica's ring, which runs round the pole, does span them all.
function keepSideOfAntimeridian(ring) {
    if (!ring.some(([lon]) => Math.abs(lon) === 180)) return ring;
    if (ring.some(([, lat]) => Math.abs(lat) === 90)) return ring;
    const east = ring.reduce((sum, [lon]) => sum + lon, 0) > 0;
    return ring.map(([lon, lat]) => [Math.abs(lon) === 180 ? (east ? 180 : -180) : lon, lat]);
}

// A few tiny islands come out of the quantised topology wound the wrong way round,
// and would fill the whole sphere: every part is taken as the smaller side.
function cleanShapes(country) {
    const polygons = polygonsOf(country.geometry).map((rings) => {
        const kept = rings.map(keepSideOfAntimeridian);
        return geoArea({ type: 'Polygon', coordinates: kept }) > 2 * Math.PI
            ? kept.map((ring) => ring.slice().reverse())
            : kept;
    });
    return { ...country, geometry: { type: 'MultiPolygon', coordinates: polygons } };
}

export function loadWorld() {
    const countries = readTopology('countries-10m.json');
    const land = readTopology('land-110m.json');
    const world = {
        countries: feature(countries, countries.objects.countries).features.map(cleanShapes),
        coarseLand: feature(land, land.objects.land),
    };
    world.byName = new Map(world.countries.map((country) => [country.properties.name, country]));
    world.parts = world.countries.flatMap((country) => country.geometry.coordinates.map(withReach));
    return world;
}

// One polygon with the circle round it, so a map can skip what lies out of sight.
function withReach(rings) {
    const polygon = { type: 'Polygon', coordinates: rings };
    const centre = geoCentroid(polygon);
    const reach = Math.max(...rings[0].map((point) => geoDistance(centre, point)));
    return { polygon, centre, reach };
}

// A selector is a country's Natural Earth name, or { of: name, in: [west, south,
// east, north] } for the parts of that country whose centre lies in the box, or
// { of: name, out: box } for the parts whose centre lies outside it.
// Gives one MultiPolygon, or null when the selectors pick nothing.
export function selectShapes(world, selectors) {
    const polygons = [];
    for (const selector of selectors) {
        const name = typeof selector === 'string' ? selector : selector.of;
        const country = world.byName.get(name);
        if (!country) throw new Error(`no country "${name}" in Natural Earth`);
        const wanted = (rings) => {
            if (typeof selector === 'string') return true;
            const centre = geoCentroid({ type: 'Polygon', coordinates: rings });
            return selector.in ? inBox(centre, selector.in) : !inBox(centre, selector.out);
        };
        const parts = polygonsOf(country.geometry).filter(wanted);
        if (parts.length === 0) throw new Error(`no part of "${name}" chosen`);
        polygons.push(...parts);
    }
    return polygons.length ? { type: 'MultiPolygon', coordinates: polygons } : null;
}
