// Makes the flag and map pictures of assets/frc and assets/mrc from open data, and
// two contact sheets to review them. See README.md beside this file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { contactSheet } from './lib/contact-sheet.mjs';
import { readCountryRows } from './lib/country-rows.mjs';
import { flagGif } from './lib/flag-picture.mjs';
import { mapGif } from './lib/map-picture.mjs';
import { loadWorld } from './lib/world-features.mjs';
import { PICTURES } from './picture-sources.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');

const { values: options } = parseArgs({
    options: {
        table: { type: 'string', default: path.join(repo, 'src', 'data', 'country-table.jsonl') },
        coordinates: { type: 'string' },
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

function sheetOf(files, labels, cell) {
    const pictures = [...files].map(([name, gif]) => ({
        label: labels.get(name),
        gif,
        ...gifSize(gif),
    }));
    return contactSheet(pictures, cell);
}

const rows = readCountryRows(options.table, options.coordinates);
const codes = pictureCodes(rows);
const world = loadWorld();

const flags = new Map();
const maps = new Map();
const labels = new Map();
for (const { code, entry, row } of codes) {
    const label = `${code} ${row.name}`;
    try {
        if (entry.flag) {
            flags.set(`${code}-lgflag.gif`, flagGif(entry.flag));
            labels.set(`${code}-lgflag.gif`, label);
        }
        maps.set(`${code}-map.gif`, mapGif(world, entry, row.coordinates));
        labels.set(`${code}-map.gif`, label);
    } catch (error) {
        throw new Error(`${code} (row ${row.row}): ${error.message}`, { cause: error });
    }
}
if (rows.some((row) => !row.hasFlag)) {
    flags.set('none.gif', flagGif('own:none'));
    labels.set('none.gif', 'none');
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

const total = [...flags.values(), ...maps.values()].reduce((sum, gif) => sum + gif.length, 0);
console.log(
    `${flags.size} flags, ${maps.size} maps, ${(total / 1024).toFixed(0)} KiB; ` +
        `contact sheets in ${path.relative(process.cwd(), options.sheets) || '.'}`,
);
