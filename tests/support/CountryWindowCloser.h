// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/MainWindow.h"
#include "support/CloseWhenPainted.h"
#include "support/MainWindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>

// Closes a country window as soon as its map has been painted, as a user who has seen
// the window would: any dialog with a picture named "mapPicture", ours or a bare one.
class CloseWhenMapShown : public CloseWhenPainted {
public:
    // shown runs after the map's first paint, before the window closes.
    explicit CloseWhenMapShown(std::function<void()> shown = {})
        : CloseWhenPainted(
              [](const QWidget& widget) {
                  const auto* map = qobject_cast<const QLabel*>(&widget);
                  return map && map->objectName() == QLatin1String("mapPicture") &&
                         !map->pixmap().isNull();
              },
              std::move(shown)) {}
};

// Presses Enter in the main window and closes the country window that it opens once the
// map shows. False when no map showed within the time limit; the window is closed then
// too, so that a missing picture cannot hang the caller.
inline bool OpenAndCloseSelected(MainWindow& browser, std::function<void()> shown = {}) {
    bool mapShown = false;
    const CloseWhenMapShown closer([&] {
        mapShown = true;
        if (shown)
            shown();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    limit.start(10'000);
    PressEnter(browser);
    return mapShown;
}
