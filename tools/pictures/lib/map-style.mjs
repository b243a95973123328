// SPDX-License-Identifier: GPL-3.0-or-later
// The colours and line widths of every map, flat so the GIF palette stays small.
export const STYLE = {
    sea: '#c4dbef',
    ocean: '#4d8fd1', // the ocean a map is about
    land: '#ece7d9',
    border: '#aaa391',
    graticule: '#a9c7e2',
    highlight: '#d4472c', // the territory a map is about
    highlightEdge: '#8c2814',
    halo: '#ffffff',
    frame: '#6b7d8e',
    globeLand: '#d6cfbd',
    borderWidth: 0.6,
    highlightWidth: 1.2,
};
