// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the flag and map pictures of assets/frc and assets/mrc from open data, for the
// country table and its 2025 edition, and two contact sheets to review them. See
// README.md beside this file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { contactSheet } from './lib/contact-sheet.mjs';
import { readCountryRows } from './lib/country-rows.mjs';
import { pictures2025 } from './lib/edition-2025.mjs';
import { flagGifs } from './lib/flag-picture.mjs';
import { mapGifs } from './lib/map-picture.mjs';
import { SCALES } from './lib/picture-scales.mjs';
import { loadWorld } from './lib/world-features.mjs';
import { PICTURES } from './picture-sources.mjs';
import { PICTURES_2025 } from './picture-sources-2025.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const list2025 = path.join(repo, 'tools', 'edition2025', 'new-pictures.json');

const { values: options } = parseArgs({
    options: {
        table: { type: 'string', default: path.join(repo, 'src', 'data', 'country-table-2004.jsonl') },
        coordinates: { type: 'string' },
        'new-pictures': { type: 'string' },
        assets: { type: 'string', default: path.join(repo, 'assets') },
        sheets: { type: 'string', default: path.join(here, 'contact-sheets') },
    },
});

// The rows behind each picture code, and the one row a shared code shows.
function pictureCodes(rows) {
    const byCode = new Map();
    for (const row of rows) byCode.set(row.code, [...(byCode.get(row.code) ?? []), row]);
    for (const code of Object.keys(PICTURES)) {
        if (!byCode.has(code)) throw new Error(`picture-sources.mjs: no row uses ${code}`);
    }
    return [...byCode].map(([code, sharing]) => {
        const entry = PICTURES[code];
        if (!entry) throw new Error(`picture-sources.mjs has no entry for ${code}`);
        const shown = sharing.length === 1 ? sharing[0] : sharing.find((r) => r.row === entry.row);
        if (!shown || (entry.row !== undefined && entry.row !== shown.row)) {
            throw new Error(`${code}: say which of rows ${sharing.map((r) => r.row)} it shows`);
        }
        const needsFlag = sharing.some((row) => row.hasFlag);
        if (needsFlag !== Boolean(entry.flag)) {
            throw new Error(`${code}: the table ${needsFlag ? 'names' : 'does not name'} a flag`);
        }
        return { code, entry, row: shown };
    });
}

// Writes the pictures into a folder and removes the GIF files it no longer makes.
function writeFolder(folder, files) {
    fs.mkdirSync(folder, { recursive: true });
    for (const name of fs.readdirSync(folder)) {
        if (name.endsWith('.gif') && !files.has(name)) fs.rmSync(path.join(folder, name));
    }
    for (const [name, gif] of files) fs.writeFileSync(path.join(folder, name), gif);
}

function gifSize(gif) {
    return { width: gif.readUInt16LE(6), height: gif.readUInt16LE(8) };
}

// Adds `name`.gif and its twins at the other scales; the sheets show the first only.
function addPicture(files, labels, name, scaled, label) {
    if (labels.has(`${name}.gif`)) throw new Error(`two pictures named ${name}.gif`);
    const own = gifSize(scaled[0].gif);
    for (const { suffix, factor, gif } of scaled) {
        const { width, height } = gifSize(gif);
        if (width !== factor * own.width || height !== factor * own.height)
            throw new Error(`${name}${suffix}.gif is ${width} x ${height}, not ${factor} times it`);
        files.set(`${name}${suffix}.gif`, gif);
    }
    labels.set(`${name}.gif`, label);
}

function sheetOf(files, labels, cell) {
    const pictures = [...files]
        .filter(([name]) => labels.has(name))
        .map(([name, gif]) => ({ label: labels.get(name), gif, ...gifSize(gif) }));
    return contactSheet(pictures, cell);
}

const rows = readCountryRows(options.table, options.coordinates);
const listFile = options['new-pictures'] ?? (fs.existsSync(list2025) ? list2025 : null);
const new2025 = pictures2025(PICTURES_2025, listFile);
const pictures = [
    ...pictureCodes(rows).map(({ code, entry, row }) => ({
        code,
        entry,
        label: `${code} ${row.name}`,
        places: row.coordinates ? [row.coordinates] : [],
        source: `row ${row.row}`,
    })),
    ...new2025.map(({ code, entry, places }) => ({
        code,
        entry,
        label: `${code} ${entry.name}`,
        places,
        source: '2025',
    })),
];
const world = loadWorld();

const flags = new Map();
const maps = new Map();
const labels = new Map();
for (const { code, entry, label, places, source } of pictures) {
    try {
        if (entry.flag) addPicture(flags, labels, `${code}-lgflag`, flagGifs(entry.flag), label);
        if (entry.map)
            addPicture(maps, labels, `${code}-map`, mapGifs(world, entry, places), label);
    } catch (error) {
        throw new Error(`${code} (${source}): ${error.message}`, { cause: error });
    }
}
if (rows.some((row) => !row.hasFlag)) {
    addPicture(flags, labels, 'none', flagGifs('own:none'), 'none');
}

writeFolder(path.join(options.assets, 'frc'), flags);
writeFolder(path.join(options.assets, 'mrc'), maps);
fs.mkdirSync(options.sheets, { recursive: true });
fs.writeFileSync(
    path.join(options.sheets, 'flags.png'),
    sheetOf(flags, labels, { cellWidth: 120, cellHeight: 90, columns: 16 }),
);
fs.writeFileSync(
    path.join(options.sheets, 'maps.png'),
    sheetOf(maps, labels, { cellWidth: 140, cellHeight: 140, columns: 16 }),
);

const written = new Map([...flags, ...maps]);
const sizes = SCALES.map(({ suffix }) => {
    const twins = [...labels.keys()].map((name) => name.replace(/\.gif$/, `${suffix}.gif`));
    const bytes = twins.reduce((sum, name) => sum + written.get(name).length, 0);
    return `${(bytes / 1024).toFixed(0)} KiB${suffix && ` ${suffix}`}`;
});
console.log(
    `${labels.size} pictures with their twins, ${sizes.join(', ')}; ` +
        `contact sheets in ${path.relative(process.cwd(), options.sheets) || '.'}`,
);
console.log(
    listFile
        ? `The 2025 pictures agree with ${path.relative(process.cwd(), listFile)}.`
        : `The 2025 pictures are not checked: no ${path.relative(process.cwd(), list2025)}.`,
);
