// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ClockRule.h"
#include "data/CountryRecord.h"
#include "details/DetailBox.h"
#include "ui/FormDialog.h"
#include "years/Context.h"

#include <QColor>
#include <QDateTime>
#include <QTimer>

#include <memory>
#include <string>
#include <string_view>

class QLabel;
class CapitalClock;

namespace Ui {
class CountryWindow;
}

// The country window: every fact of one country, its flag and map, and the current
// time in its capital. The opener hands it a copy of the record, runs it modally and
// then drops it.
class CountryWindow : public ui::FormDialog {
    Q_OBJECT
public:
    // clock: how the capital's time is told; without one, by the record's own offset.
    explicit CountryWindow(const CountryRecord& record, QWidget* parent = nullptr);
    CountryWindow(const CountryRecord& record, const ClockRule& clock, QWidget* parent = nullptr);
    ~CountryWindow() override;

    // The Factbook entity ("FR") whose years "Years..." shows; without one the button
    // stays hidden.
    void SetYearsEntity(std::string_view entity);
    // What "Years..." lends the years window from the window that opens this one: the
    // year of its edition and its finding of a country by any name.
    void SetYearsContext(years::Context context);

    static constexpr QColor BackgroundColour{245, 255, 255};

    // A fact row of the form: the field that it shows and its controls.
    struct FactRow;

    // Whether the flag and map are still to be loaded, just after the window appears.
    bool ArePicturesPending() const { return m_pictureTimer.isActive(); }
    // Whether the capital's clock ticks, every half second.
    bool IsClockRunning() const { return m_clockTimer.isActive(); }

protected:
    // Ctrl+C that no control took copies every fact.
    void keyPressEvent(QKeyEvent* event) override;
    // Now: what each clock tick reads. Tests stop the clock here.
    virtual QDateTime CurrentTime() const;
    // One tick of the capital's clock.
    void OnClockTick();

private:
    // Hides the "..." buttons of the values that show whole.
    void UpdateMoreButtons();
    // Narrows the text of a row's label where it would run under the row's button.
    static void KeepClearOf(QLabel& label, const QWidget& button);
    // A row's "..." button: shows its value whole in the detail box, or hides it again.
    void ToggleDetail(const FactRow& row);
    // Names each "..." button after what it does now: "Show the whole Location", or
    // "Hide the whole Location" while its row's detail box is open.
    void NameMoreButtons();

    // Every fact as "Label: value" lines, on the clipboard.
    void CopyFacts() const;

    void ShowFlag();
    void ShowMap();
    void ShowPictures();
    // Names a picture after what it shows, or not at all while it shows nothing.
    static void NamePicture(QLabel& picture, const QString& name);

    // "Years...": the country's facts through the Factbook's editions.
    void OnYears();

    const std::unique_ptr<Ui::CountryWindow> m_ui;
    // The window's copy of the record.
    const CountryRecord m_record;
    const ClockRule m_clockRule;
    std::unique_ptr<CapitalClock> m_clock; // made at the first tick
    DetailBox m_detailBox;
    std::string m_yearsEntity;
    years::Context m_yearsContext;
    QTimer m_pictureTimer;
    QTimer m_clockTimer;
};
