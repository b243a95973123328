// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/CloseWhenPainted.h"

// Closes a years window, or its bare yardstick, once its chart (the view named "chart")
// has painted; shown runs first.
class CloseWhenChartShown : public CloseWhenPainted {
public:
    explicit CloseWhenChartShown(std::function<void()> shown = {})
        : CloseWhenPainted(
              [](const QWidget& widget) {
                  return widget.parent() && widget.parent()->objectName() == QLatin1String("chart");
              },
              std::move(shown)) {}
};
