#pragma once

#include "data/CountryRecord.h"
#include "details/CResult.h"
#include "res/ControlIds.h"
#include "ui/TimePicker.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <string>

// A record with every text set to a short value of its own and no picture files.
inline CountryRecord ShortRecord() {
    CountryRecord record;
    for (const CResult::FactRow& row : CResult::FactRows)
        record.*row.Field = "Value " + std::to_string(row.ValueBoxId);
    record.Name = "Testland";
    record.UtcHours = 1;
    return record;
}

// A result window for window type W, initialised and shown, its pictures loaded: as a
// user finds it.
template <class W = CResult> std::unique_ptr<W> OpenResult(const CountryRecord& record) {
    auto dlg = std::make_unique<W>(record);
    dlg->Create();
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()) ||
        !QTest::qWaitFor([&] { return !dlg->IsTimerRunning(CResult::PictureTimer); }))
        return nullptr;
    return dlg;
}

inline QLabel* Label(const CResult& dlg, int id) {
    return dlg.Item<QLabel>(id);
}

inline ui::TimePicker* Picker(const CResult& dlg) {
    return dlg.Item<ui::TimePicker>(res::result::TimePickerId);
}
