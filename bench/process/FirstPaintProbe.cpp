// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt Widgets program with LD_PRELOAD: once the first window has painted,
// prints "first-paint <CLOCK_MONOTONIC ns> <resident KiB> <the window's class>" to
// standard error and ends the process on the spot. The program itself is not changed.

#include "support/ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // After the whole window, children included, has painted and flushed.
                QMetaObject::invokeMethod(
                    this, [name = widget->metaObject()->className()] { Report(name); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void Report(const char* windowClass) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first-paint %lld %ld %s\n",
                     static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                     ResidentKiB(), windowClass);
        std::fflush(stderr);
        _exit(0);
    }

    bool m_seen = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
