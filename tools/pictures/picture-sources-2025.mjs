// SPDX-License-Identifier: GPL-3.0-or-later
// What each new picture code of the 2025 edition shows: the entities and shapes that
// no 2004 picture shows any more. The edition's rows reuse the 2004 pictures for the
// rest. tools/edition2025/new-pictures.json lists these codes with what they need;
// make-pictures.mjs checks this table against it.
//
// name, coordinates: the row's name and its "Geographic coordinates" text as that
//       list gives them. A territory too small to see gets a marker at every place
//       the text names, or at `places` ([lon, lat] points) where the text misses it.
// flag, map and the map options: as in picture-sources.mjs; a code without `flag`
//       (or without `map`) keeps the 2004 picture of its row. Flags are today's.

const FSAL = 'Fr. S. Antarctic Lands';
const USMOI = 'U.S. Minor Outlying Is.';

export const PICTURES_2025 = {
    // Sovereign Base Areas of the United Kingdom on Cyprus, where the Union flag flies.
    ax: { name: 'Akrotiri', coordinates: '34 37 N, 32 58 E', flag: 'gb', map: ['Akrotiri'] },
    dx: { name: 'Dhekelia', coordinates: '34 59 N, 33 45 E', flag: 'gb', map: ['Dhekelia'] },
    // Since 2007 with the Iles Eparses of the Mozambique Channel, which had rows of their
    // own in 2004. Every part north of 60 S; the Antarctic claim stays undrawn as in
    // 2004. The frame holds Glorioso to Kerguelen and Amsterdam, too wide to see the
    // islands: each place of the text gets its marker.
    fs2025: {
        name: 'French Southern and Antarctic Lands',
        coordinates:
            'Ile Amsterdam (Ile Amsterdam et Ile Saint-Paul): 37 50 S, 77 32 E ' +
            'Ile Saint-Paul (Ile Amsterdam et Ile Saint-Paul): 38 43 S, 77 32 E ' +
            'Iles Crozet: 46 25 S, 51 00 E Iles Kerguelen: 49 15 S, 69 35 E ' +
            'Bassas da India (Iles Eparses): 21 30 S, 39 50 E ' +
            'Europa Island (Iles Eparses): 22 20 S, 40 22 E ' +
            'Glorioso Islands (Iles Eparses): 11 30 S, 47 20 E ' +
            'Juan de Nova Island (Iles Eparses): 17 03 S, 42 45 E ' +
            'Tromelin Island (Iles Eparses): 15 52 S, 54 25 E',
        map: [{ of: FSAL, in: [35, -60, 80, -10] }],
        frame: [38.5, -50, 78.5, -11],
    },
    // The island alone; in 2004 its row showed the Coral Sea Islands, whose code it shared.
    kt: {
        name: 'Christmas Island',
        coordinates: '10 30 S, 105 40 E',
        flag: 'cx',
        map: [{ of: 'Indian Ocean Ter.', in: [105, -11, 106.5, -10] }],
    },
    // No ISO code; flag-icons keeps its flag under the user-assigned code xk.
    kv: { name: 'Kosovo', coordinates: '42 35 N, 21 00 E', flag: 'xk', map: ['Kosovo'] },
    mj: { name: 'Montenegro', coordinates: '42 30 N, 19 18 E', flag: 'me', map: ['Montenegro'] },
    // The 2025 Morocco (716,550 sq km) takes in Western Sahara, which has no row of its
    // own any more; the 2004 map draws Morocco alone.
    mo2025: { name: 'Morocco', coordinates: '28 30 N, 10 00 W', map: ['Morocco', 'W. Sahara'] },
    // In 2004 its row showed Reunion, whose code it shared. flag-icons' flag is the
    // Kanak flag, which flies beside the tricolour since 2010.
    nc: {
        name: 'New Caledonia',
        coordinates: '21 30 S, 165 30 E',
        flag: 'nc',
        map: ['New Caledonia'],
    },
    nn: { name: 'Sint Maarten', coordinates: '18 4 N, 63 4 W', flag: 'sx', map: ['Sint Maarten'] },
    od: { name: 'South Sudan', coordinates: '8 00 N, 30 00 E', flag: 'ss', map: ['S. Sudan'] },
    // Without Kosovo, which has a row of its own.
    ri: { name: 'Serbia', coordinates: '44 00 N, 21 00 E', flag: 'rs', map: ['Serbia'] },
    // The Factbook's 63 57 W lies in the sea 90 km west of the island; the table repairs
    // it to 63 03 W. The marker stays where it was drawn, on the island (18 04 N, 63 03 W).
    // flag-icons' mf is the tricolour.
    rn: {
        name: 'Saint Martin',
        coordinates: '18 05 N, 63 03 W',
        places: [[-63.05, 18.07]],
        flag: 'mf',
        map: ['St-Martin'],
    },
    // Without South Sudan; the 2004 map draws Sudan undivided.
    su2025: { name: 'Sudan', coordinates: '15 00 N, 30 00 E', map: ['Sudan'] },
    // flag-icons' bl is the tricolour.
    tb: {
        name: 'Saint Barthelemy',
        coordinates: '17 54 N, 62 51 W',
        flag: 'bl',
        map: ['St-Barthélemy'],
    },
    uc: { name: 'Curacao', coordinates: '12 10 N, 69 00 W', flag: 'cw', map: ['Curaçao'] },
    // Baker, Howland, Jarvis, Johnston, Kingman, Midway and Palmyra, seven rows in 2004;
    // not Wake or Navassa, which keep rows of their own. Each gets its marker. The US
    // flag flies there.
    um: {
        name: 'United States Pacific Island Wildlife Refuges',
        coordinates:
            'Baker Island: 0 13 N, 176 28 W Howland Island: 0 48 N, 176 38 W ' +
            'Jarvis Island: 0 23 S, 160 01 W Johnston Atoll: 16 45 N, 169 31 W ' +
            'Kingman Reef: 6 23 N, 162 25 W Midway Islands: 28 12 N, 177 22 W ' +
            'Palmyra Atoll: 5 53 N, 162 05 W',
        flag: 'us',
        map: [{ of: USMOI, in: [-178, -1, -159, 29] }],
        frame: [-178, -1, -159.5, 29],
    },
    // In 2004 its row showed Indonesia, whose code it shared. Drawn like the other oceans.
    xo: {
        name: 'Indian Ocean',
        coordinates: '20 00 S, 80 00 E',
        map: [],
        area: 'indian',
        projection: 'equalEarth',
        frame: [15, -62, 150, 32],
        size: [500, 420],
        fill: 0.98,
    },
};
