// SPDX-License-Identifier: GPL-3.0-or-later
// Rasterises SVG text to RGBA pixels on an opaque white ground (GIF keeps no alpha).
import { Resvg } from '@resvg/resvg-js';

export function renderSvg(svg, width) {
    const image = new Resvg(svg, {
        fitTo: { mode: 'width', value: width },
        background: '#ffffff',
        font: { loadSystemFonts: true, defaultFontFamily: 'DejaVu Sans' },
        logLevel: 'off',
    }).render();
    return { pixels: image.pixels, width: image.width, height: image.height };
}
