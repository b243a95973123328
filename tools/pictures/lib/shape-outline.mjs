// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of polygons to stroke: rings without the cuts that Natural Earth makes
// along the antimeridian and round the South Pole, which are no coast or border.
const EDGE = 180 - 1e-6;

function isCut([lon0, lat0], [lon1, lat1]) {
    const alongAntimeridian = Math.abs(lon0) >= EDGE && Math.abs(lon1) >= EDGE;
    const alongSouthPole = lat0 <= -EDGE / 2 && lat1 <= -EDGE / 2;
    return alongAntimeridian || alongSouthPole;
}

export function outlineOf(polygons) {
    const lines = [];
    for (const rings of polygons) {
        for (const ring of rings) {
            let line = [ring[0]];
            for (let i = 1; i < ring.length; ++i) {
                if (isCut(ring[i - 1], ring[i])) {
                    if (line.length > 1) lines.push(line);
                    line = [ring[i]];
                } else {
                    line.push(ring[i]);
                }
            }
            if (line.length > 1) lines.push(line);
        }
    }
    return { type: 'MultiLineString', coordinates: lines };
}
