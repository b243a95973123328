// Loading a flag and a map, beside Qt's own decoding of the same files.

#include "bench/Figures.h"
#include "ui/PictureFile.h"

#include <QImage>
#include <QPixmap>

#include <string_view>

namespace {

// France's pictures, relative to the assets folder that the run starts in.
constexpr std::string_view FlagFile = "frc\\fr-lgflag.gif";
constexpr std::string_view MapFile = "mrc\\fr-map.gif";

template <std::string_view const& Path> void LoadMundora(benchmark::State& state) {
    for (auto _ : state) {
        const QPixmap picture = ui::LoadPictureFile(Path);
        if (picture.isNull()) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
}

template <std::string_view const& Path> void LoadBaseline(benchmark::State& state) {
    QString path = QString::fromLatin1(Path.data(), static_cast<qsizetype>(Path.size()));
    path.replace(u'\\', u'/');
    for (auto _ : state) {
        const QPixmap picture = QPixmap::fromImage(QImage(path));
        if (picture.isNull()) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
}

} // namespace

void AddPictureFigures() {
    AddFigure({"LoadPictureFile (flag)", "QPixmap::fromImage(QImage(path))", 0, 0},
              LoadMundora<FlagFile>, LoadBaseline<FlagFile>);
    AddFigure({"LoadPictureFile (map)", "QPixmap::fromImage(QImage(path))", 0, 0},
              LoadMundora<MapFile>, LoadBaseline<MapFile>);
}
