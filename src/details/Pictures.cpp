// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"

#include "ui/PictureFile.h"
#include "ui/QtText.h"

#include <QLabel>

namespace {

// The picture of the rows that have no flag of their own.
constexpr std::string_view NoFlagFile = "frc\\none.gif";

} // namespace

// A picture that cannot be loaded leaves its area empty, without a message. A screen
// that scales shows the pictures' twins of twice the pixels, where they load.

void CountryWindow::ShowFlag() {
    FlagPicture->setPixmap(ui::LoadPictureFile(Record.FlagFile, FlagPicture->devicePixelRatioF()));
    NamePicture(*FlagPicture, Record.FlagFile == NoFlagFile
                                  ? QStringLiteral("No flag")
                                  : QStringLiteral("Flag of ") + ui::ToQString(Record.Name));
    UpdateData(false);
}

void CountryWindow::ShowMap() {
    MapPicture->setPixmap(ui::LoadPictureFile(Record.MapFile, MapPicture->devicePixelRatioF()));
    NamePicture(*MapPicture, QStringLiteral("Map of ") + ui::ToQString(Record.Name));
    UpdateData(false);
}

void CountryWindow::NamePicture(QLabel& picture, const QString& name) {
    picture.setAccessibleName(picture.pixmap().isNull() ? QString() : name);
}
