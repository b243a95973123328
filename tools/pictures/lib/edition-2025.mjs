// SPDX-License-Identifier: GPL-3.0-or-later
// The new picture codes of the 2025 edition, checked against the edition's list of them.
import fs from 'node:fs';
import { parsePlaces } from './country-rows.mjs';

function checkAgainstList(pictures, list) {
    const listed = new Set(list.map((item) => item.code));
    for (const code of Object.keys(pictures)) {
        if (!listed.has(code))
            throw new Error(`picture-sources-2025.mjs: no 2025 row uses ${code}`);
    }
    for (const item of list) {
        const entry = pictures[item.code];
        if (!entry) throw new Error(`picture-sources-2025.mjs has no entry for ${item.code}`);
        const differing = [
            entry.name !== item.name && 'name',
            entry.coordinates !== item.coordinates && 'coordinates',
            (entry.flag ?? null) !== (item.flag ? item.flag_source : null) && 'flag',
            Boolean(entry.map) !== item.map && 'map',
        ].filter(Boolean);
        if (differing.length > 0) {
            throw new Error(`${item.code}: the 2025 list gives another ${differing.join(', ')}`);
        }
    }
}

// [{ code, entry, places }] of the entries; with a list file (new-pictures.json), only
// when each agrees with it on its name, coordinates, flag and need of a map.
export function pictures2025(pictures, listFile) {
    if (listFile) checkAgainstList(pictures, JSON.parse(fs.readFileSync(listFile, 'utf8')));
    return Object.entries(pictures).map(([code, entry]) => ({
        code,
        entry,
        places: entry.places ?? parsePlaces(entry.coordinates),
    }));
}
