// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

// Picture files made to keep a decoder busy, for the tests and the benchmarks.

namespace hostile {

inline QByteArray BigEndian16(quint16 value) {
    const char bytes[] = {char(value >> 8), char(value & 0xFF)};
    return QByteArray(bytes, 2);
}

inline QByteArray LittleEndian16(quint16 value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    return QByteArray(bytes, 2);
}

} // namespace hostile

// A progressive JPEG of width x height whose scans hold no data. Each scan still walks
// every block of the picture, so a decoder's time grows with the count of scans: 20,000
// of them, 200 KB, keep libjpeg busy for half a minute.
inline QByteArray JpegOfEmptyScans(int scans, quint16 width = 4096, quint16 height = 4096) {
    using hostile::BigEndian16;
    QByteArray jpeg = "\xFF\xD8";
    jpeg += "\xFF\xDB" + BigEndian16(67) + QByteArray(1, '\0') + QByteArray(64, '\1');
    // One grey component, progressive.
    jpeg += "\xFF\xC2" + BigEndian16(11) + "\x08" + BigEndian16(height) + BigEndian16(width) +
            QByteArray("\x01\x01\x11\x00", 4);
    // A DC table of one code.
    jpeg += "\xFF\xC4" + BigEndian16(20) + QByteArray("\x00\x01", 2) + QByteArray(16, '\0');
    const QByteArray scan = "\xFF\xDA" + BigEndian16(8) + QByteArray("\x01\x01\x00\x00\x00\x00", 6);
    jpeg += scan.repeated(scans);
    return jpeg + "\xFF\xD9";
}

// A GIF of size whose image is coded in literal codes alone, the most codes a picture
// can take, as many as a file of about fileBytes holds: a decoder reads through those
// beyond the image's pixels and drops them, and leaves the pixels beyond the codes
// empty.
inline QByteArray GifOfLongData(QSize size, qsizetype fileBytes) {
    using hostile::LittleEndian16;
    constexpr int CodeBits = 9; // 256 colours; a clear code before the table outgrows 9 bits
    constexpr unsigned Clear = 256;
    constexpr unsigned End = 257;
    constexpr int LiteralsPerClear = 254;
    const qsizetype header = 13 + 768 + 10 + 1;
    // Less a round of codes, which the last one may add.
    const qsizetype dataBytes = (fileBytes - header - 2) * 255 / 256 - 320;

    QByteArray data;
    data.reserve(dataBytes + 4);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        for (count += CodeBits; count >= 8; count -= 8, bits >>= 8)
            data += char(bits & 0xFF);
    };
    for (unsigned coded = 0; data.size() < dataBytes;) {
        put(Clear);
        for (int i = 0; i < LiteralsPerClear; ++i, ++coded)
            put(coded & 0xFF);
    }
    put(End);
    if (count > 0)
        data += char(bits & 0xFF);

    QByteArray gif = "GIF89a" + LittleEndian16(size.width()) + LittleEndian16(size.height()) +
                     QByteArray("\xF7\x00\x00", 3);
    for (int colour = 0; colour < 256; ++colour)
        gif += QByteArray(3, char(colour));
    gif += "," + LittleEndian16(0) + LittleEndian16(0) + LittleEndian16(size.width()) +
           LittleEndian16(size.height()) + QByteArray("\x00\x08", 2);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + QByteArray("\x00;", 2);
}
