// SPDX-License-Identifier: GPL-3.0-or-later
// One PNG with every picture small, each under its code and row name, for review.
import { Resvg } from '@resvg/resvg-js';

function escapeXml(text) {
    return text.replace(
        /[<>&"]/g,
        (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c],
    );
}

// pictures: [{ label, gif, width, height }]; each is scaled to fit a cell.
export function contactSheet(pictures, { cellWidth, cellHeight, columns }) {
    const labelHeight = 16;
    const pad = 6;
    const [w, h] = [cellWidth + 2 * pad, cellHeight + labelHeight + 2 * pad];
    const rows = Math.ceil(pictures.length / columns);
    const cells = pictures.map(({ label, gif, width, height }, i) => {
        const scale = Math.min(cellWidth / width, cellHeight / height);
        const shortLabel = label.length > 24 ? `${label.slice(0, 23)}…` : label;
        const x = (i % columns) * w + pad;
        const y = Math.floor(i / columns) * h + pad;
        return (
            `<image x="${x}" y="${y}" width="${(width * scale).toFixed(1)}" height="${(height * scale).toFixed(1)}" href="data:image/gif;base64,${gif.toString('base64')}"/>` +
            `<text x="${x}" y="${y + cellHeight + 12}" font-size="11">${escapeXml(shortLabel)}</text>`
        );
    });
    const svg =
        `<svg xmlns="http://www.w3.org/2000/svg" width="${columns * w}" height="${rows * h}">` +
        `<rect width="100%" height="100%" fill="#fff"/>${cells.join('')}</svg>`;
    return new Resvg(svg, { font: { defaultFontFamily: 'DejaVu Sans' }, logLevel: 'off' })
        .render()
        .asPng();
}
