// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a flag and a map, beside Qt's own decoding of the same files; and the slowest
// file that the loader takes.

#include "bench/Figures.h"
#include "support/HostilePictures.h"
#include "ui/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <string>
#include <string_view>

namespace {

// France's pictures, relative to the assets folder that the run starts in.
constexpr std::string_view FlagFile = "frc\\fr-lgflag.gif";
constexpr std::string_view MapFile = "mrc\\fr-map.gif";

// The most pixels and the most codes that the loader allows, made once per run.
const std::string& SlowestFile() {
    static const QTemporaryDir dir;
    static const std::string path = [] {
        const QString file = dir.filePath(QStringLiteral("slowest.gif"));
        const QByteArray content = GifOfLongData(QSize(2048, 2048), ui::MaxPictureFileBytes);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            qFatal("Cannot write the slowest picture");
        return file.toStdString();
    }();
    return path;
}

void Load(benchmark::State& state, std::string_view path) {
    for (auto _ : state) {
        const QPixmap picture = ui::LoadPictureFile(path);
        if (picture.isNull()) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
}

void LoadWithQt(benchmark::State& state, std::string_view storedPath) {
    QString path = QString::fromUtf8(storedPath.data(), static_cast<qsizetype>(storedPath.size()));
    path.replace(u'\\', u'/');
    for (auto _ : state) {
        const QPixmap picture = QPixmap::fromImage(QImage(path));
        if (picture.isNull()) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
}

template <std::string_view const& Path> void LoadMundora(benchmark::State& state) {
    Load(state, Path);
}

template <std::string_view const& Path> void LoadBaseline(benchmark::State& state) {
    LoadWithQt(state, Path);
}

} // namespace

void AddPictureFigures() {
    AddFigure({"LoadPictureFile (flag)", "QPixmap::fromImage(QImage(path))", 0, 0},
              LoadMundora<FlagFile>, LoadBaseline<FlagFile>);
    AddFigure({"LoadPictureFile (map)", "QPixmap::fromImage(QImage(path))", 0, 0},
              LoadMundora<MapFile>, LoadBaseline<MapFile>);
    // A country window may decode four such files: a flag and a map, each after a twin
    // that failed at its end.
    AddFigure(
        {"LoadPictureFile (slowest file)", "QPixmap::fromImage(QImage(path))", 250, 0},
        [](benchmark::State& state) { Load(state, SlowestFile()); },
        [](benchmark::State& state) { LoadWithQt(state, SlowestFile()); });
}
