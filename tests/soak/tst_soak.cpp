// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs in one process, with Qt's caches as users have them: the country window
// opened and closed 2,000 times, and 10,000 mode switches and region steps. The live
// heap must not grow from the first half of a run to the second; the sanitizer build's
// LeakSanitizer checks what is left at exit. The resident memory is logged for the
// benchmark report, not asserted.

#include "support/CountryWindowCloser.h"
#include "support/MainWindowDriver.h"
#include "support/ProcessMemory.h"

#include <QDir>

#include <array>
#include <functional>

namespace {

constexpr int ResultOpenings = 2000;
constexpr int ListSteps = 10'000;
// Heap that the second half of a run may add to the first: room for allocator noise,
// below what one lost allocation of 32 bytes per step of a half adds up to.
constexpr std::size_t AllowedGrowthBytes = 16 * 1024;

struct Sample {
    std::size_t heapBytes;
    long residentKiB;
};

Sample Measure() {
    return {LiveHeapBytes(), ResidentKiB()};
}

// Runs step 0 to count - 1 and logs the memory at the start, after the first half and
// at the end. Fails with the message failure when a step returns false, and when the
// second half left more heap than allowed. Between two steps the event loop turns, as it does
// between two actions of a user; without it the events that Qt posts pile up.
void Soak(const char* run, int count, const std::function<bool(int)>& step, const char* failure) {
    const Sample start = Measure();
    Sample half{};
    for (int i = 0; i < count; ++i) {
        QVERIFY2(step(i), failure);
        QCoreApplication::processEvents();
        if (i == count / 2 - 1)
            half = Measure();
    }
    const Sample end = Measure();
    qInfo("%s: resident KiB start %ld, half %ld, end %ld; live heap bytes half %zu, end %zu", run,
          start.residentKiB, half.residentKiB, end.residentKiB, half.heapBytes, end.heapBytes);
    QCOMPARE_LE(end.heapBytes, half.heapBytes + AllowedGrowthBytes);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The country window finds its pictures relative to the current directory.
        QVERIFY(QDir::setCurrent(QStringLiteral(MUNDORA_ASSETS_DIR)));
    }

    void resultWindowOpensAndClosesWithoutGrowth() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        const std::array<std::string, 5> entries = {"France", "Japan", "Kenya", "Brazil",
                                                    "Vatican City(Holy See)"};
        Soak(
            "result window", ResultOpenings,
            [&](int i) {
                const std::string& entry = entries[static_cast<std::size_t>(i) % entries.size()];
                List(*dlg)->SetCurSel(List(*dlg)->FindStringExact(-1, entry));
                return OpenAndCloseSelected(*dlg);
            },
            "a result window did not show its map");
    }

    void modeSwitchesAndRegionStepsWithoutGrowth() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "sortButton");
        Click(*dlg, "sortCheck");
        const std::vector<QCheckBox*> regions = RegionBoxes(*dlg);
        // Each mode's radio button and the length of its full list.
        constexpr std::array<std::pair<const char*, int>, 3> modes = {
            {{"countryRadio", 273}, {"capitalRadio", 227}, {"internetCodeRadio", 235}}};
        Soak(
            "modes and regions", ListSteps,
            [&](int i) {
                // Every fifth step a mode switch, which brings the full list back; the
                // others take a region out of the list or bring it back.
                if (i % 5 != 0) {
                    Click(regions[static_cast<std::size_t>(i) % regions.size()]);
                    return true;
                }
                const auto [radio, fullCount] =
                    modes[static_cast<std::size_t>(i / 5) % modes.size()];
                Click(*dlg, radio);
                return List(*dlg)->GetCount() == fullCount;
            },
            "a mode switch did not bring its full list back");
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
