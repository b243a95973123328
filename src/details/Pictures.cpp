#include "details/CResult.h"

#include "ui/PictureFile.h"

#include <QLabel>

// A picture that cannot be loaded leaves its area empty, without a message. A screen
// that scales shows the pictures' twins of twice the pixels, where they load.

void CResult::ShowFlag() {
    FlagPicture->setPixmap(ui::LoadPictureFile(Record.FlagFile, FlagPicture->devicePixelRatioF()));
    UpdateData(false);
}

void CResult::ShowMap() {
    MapPicture->setPixmap(ui::LoadPictureFile(Record.MapFile, MapPicture->devicePixelRatioF()));
    UpdateData(false);
}
