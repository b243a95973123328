// SPDX-License-Identifier: GPL-3.0-or-later
// The ocean areas as coarse outlines in degrees (longitude, latitude). An outline
// only has to follow the open water where two oceans meet; elsewhere it runs over
// land, which the map draws on top. The Pacific is what the other four leave.
import { geoArea } from 'd3-geo';

// Edges become straight lines in longitude and latitude, so a boundary along a
// parallel (60 S) stays on it.
function densify(points) {
    const ring = [];
    for (let i = 0; i + 1 < points.length; ++i) {
        const [a, b] = [points[i], points[i + 1]];
        const steps = Math.max(
            1,
            Math.ceil(Math.max(Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1]))),
        );
        for (let k = 0; k < steps; ++k) {
            ring.push([a[0] + ((b[0] - a[0]) * k) / steps, a[1] + ((b[1] - a[1]) * k) / steps]);
        }
    }
    ring.push(points[points.length - 1]);
    return ring;
}

// A polygon of the closed outline, wound so that its inside is the smaller side. An
// outline round a pole closes a full turn of longitude after its start.
export function outlinePolygon(points) {
    const [first, last] = [points[0], points[points.length - 1]];
    const turns = Math.round((last[0] - first[0]) / 360);
    const ring = densify([...points, [first[0] + 360 * turns, first[1]]]);
    const polygon = { type: 'Polygon', coordinates: [ring] };
    if (geoArea(polygon) > 2 * Math.PI) ring.reverse();
    return polygon;
}

// Sea between the coast of Antarctica and 60 S.
const SOUTHERN = [0, 90, 180, 270].map((lon) => [lon, -60]);

// North of Bering Strait, the Canadian Arctic with Hudson Bay, Baffin Bay (Davis
// Strait at the Arctic Circle), the Greenland Sea, the Barents and White Seas and the
// Siberian seas; the Sea of Okhotsk and the Bering Sea stay Pacific.
// prettier-ignore
const ARCTIC = [
    [191.5, 65.8], [205, 65], [220, 62], [250, 55], [265, 50], [275, 48], [285, 50],
    [290, 55], [295.2, 59.5], [295.6, 60.4], [295.4, 61.3], [294, 64.5], [298.1, 66.6],
    [307, 66.5], [338, 70.4], [352, 71], [376.5, 76.5], [379, 74.4], [385.8, 71.1],
    [386, 69.5], [387, 66], [405, 60], [460, 58], [495, 64], [525, 66],
    [535, 67.5],
];

// West of Africa and Europe, east of the Americas: with the Gulf of Mexico, the
// Caribbean, the Mediterranean, the Black Sea, the Baltic, the Norwegian Sea and the
// Labrador Sea, from 60 S to the Arctic.
// prettier-ignore
const ATLANTIC = [
    [-67.3, -60], [20, -60], [20, -34.8], [20, 10], [30, 25], [32.3, 30.6], [35, 31.5],
    [37, 35.5], [39, 39], [43, 41], [40, 47.5], [33, 58], [30.5, 61.5], [27, 66],
    [26, 69.5], [25.8, 71.1], [19, 74.4], [16.5, 76.5], [-8, 71], [-22, 70.4], [-53, 66.5],
    [-61.9, 66.6], [-66, 64.5], [-64.6, 61.3], [-64.4, 60.4], [-64.8, 59.5], [-70, 55],
    [-80, 45], [-98, 32], [-99, 20], [-92.5, 16.5], [-89, 15], [-86, 13.5], [-84, 10],
    [-80, 8.5], [-77.2, 8.2], [-75, 5], [-72, -10], [-67, -20], [-69, -40], [-70, -52],
    [-67.3, -55],
];

// East of Africa to Tasmania, with the Red Sea, the Persian Gulf, the Bay of Bengal,
// the Strait of Malacca and the Java, Flores, Savu and Timor Seas.
// prettier-ignore
const INDIAN = [
    [20, -60], [147, -60], [146.8, -43.6], [146, -40], [146, -38], [140, -25], [133, -15],
    [130.8, -11.3], [127.2, -8.5], [120.4, -5.6], [119.5, -4.5], [116.5, -3.5], [110, -1.5],
    [106, -3], [104.5, -1.5], [104, 1.3], [103, 2], [101, 6], [99.3, 9.5], [98.9, 12],
    [99, 16], [97, 22], [90, 28], [65, 33], [50, 33], [47, 32], [40, 31], [35.3, 30.5],
    [32.5, 30.5], [30, 25], [20, 10], [20, -34.8],
];

// The Caspian Sea is a lake: no ocean's colour.
export const CASPIAN = outlinePolygon([
    [46, 36],
    [55, 36],
    [55, 48],
    [46, 48],
]);

export const OCEAN_AREAS = {
    arctic: outlinePolygon(ARCTIC),
    atlantic: outlinePolygon(ATLANTIC),
    indian: outlinePolygon(INDIAN),
    southern: outlinePolygon(SOUTHERN),
};
