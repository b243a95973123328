// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the country table rows and the picture each row names.
import fs from 'node:fs';

const MAP_PATH = /^mrc\\([a-z]{2})-map\.gif$/;
const FLAG_PATH = /^frc\\(?:([a-z]{2})-lgflag|none)\.gif$/;

// "Crozet: 46 25 S, 51 00 E Kerguelen: 49 15 S, 69 35 E" -> [[51, -46.42], [69.58, -49.25]]
export function parsePlaces(text) {
    const pairs = (text ?? '').matchAll(/(\d+)\s+(\d+)\s*([NS]),\s*(\d+)\s+(\d+)\s*([EW])/g);
    return [...pairs].map((match) => {
        const lat = (Number(match[1]) + Number(match[2]) / 60) * (match[3] === 'S' ? -1 : 1);
        const lon = (Number(match[4]) + Number(match[5]) / 60) * (match[6] === 'W' ? -1 : 1);
        return [lon, lat];
    });
}

// "33 00 N, 65 00 E" -> [65, 33]; the first pair in the text counts, notes after it do not.
export function parseCoordinates(text) {
    return parsePlaces(text)[0] ?? null;
}

function readJsonLines(file) {
    return fs
        .readFileSync(file, 'utf8')
        .split('\n')
        .filter((line) => line.trim() !== '')
        .map((line) => JSON.parse(line));
}

// Each row with its picture code, whether it has a flag, and its coordinates: the
// table's own, or those of the same row in the optional fallback file while the
// table still says "NA" there.
export function readCountryRows(tableFile, fallbackFile) {
    const fallback = fallbackFile ? readJsonLines(fallbackFile) : [];
    return readJsonLines(tableFile).map((row, index) => {
        if (row.row !== index) throw new Error(`${tableFile}: row ${index} is out of order`);
        const map = MAP_PATH.exec(row.MapFile);
        const flag = FLAG_PATH.exec(row.FlagFile);
        if (!map || !flag) throw new Error(`row ${index}: unexpected picture paths`);
        if (flag[1] && flag[1] !== map[1])
            throw new Error(`row ${index}: flag and map codes differ`);
        const spare = fallback[index];
        if (spare && spare.name !== row.Name) throw new Error(`row ${index}: fallback row differs`);
        return {
            row: index,
            name: row.Name,
            code: map[1],
            hasFlag: Boolean(flag[1]),
            coordinates:
                parseCoordinates(row.Coordinates) ??
                parseCoordinates(spare?.['Geographic coordinates']),
        };
    });
}
