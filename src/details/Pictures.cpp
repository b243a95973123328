#include "details/CResult.h"

#include "ui/PictureFile.h"

#include <QLabel>

// A picture that cannot be loaded leaves its area empty, without a message.

void CResult::ShowFlag() {
    FlagPicture->setPixmap(ui::LoadPictureFile(Record.FlagFile));
    UpdateData(false);
}

void CResult::ShowMap() {
    MapPicture->setPixmap(ui::LoadPictureFile(Record.MapFile));
    UpdateData(false);
}
