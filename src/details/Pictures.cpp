// SPDX-License-Identifier: GPL-3.0-or-later
// CountryWindow's flag and map.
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
    m_flagPicture->setPixmap(
        ui::LoadPictureFile(m_record.FlagFile, m_flagPicture->devicePixelRatioF()));
    NamePicture(*m_flagPicture, m_record.FlagFile == NoFlagFile
                                    ? QStringLiteral("No flag")
                                    : QStringLiteral("Flag of ") + ui::ToQString(m_record.Name));
}

void CountryWindow::ShowMap() {
    m_mapPicture->setPixmap(
        ui::LoadPictureFile(m_record.MapFile, m_mapPicture->devicePixelRatioF()));
    NamePicture(*m_mapPicture, QStringLiteral("Map of ") + ui::ToQString(m_record.Name));
}

void CountryWindow::NamePicture(QLabel& picture, const QString& name) {
    picture.setAccessibleName(picture.pixmap().isNull() ? QString() : name);
}
