// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ClockRule.h"
#include "data/CountryRecord.h"
#include "res/ControlIds.h"
#include "ui/Dialog.h"

#include <QColor>
#include <QTimer>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class CapitalClock;
struct CapitalTimeOfDay;

namespace ui {
class TimePicker;
}

// The country window: every fact of one country, its flag and map, and the current
// time in its capital. The opener hands it a copy of the record, runs it modally and
// then drops it.
class CountryWindow : public ui::Dialog {
    Q_OBJECT
public:
    // clock: how the capital's time is told; without one, by the record's own offset.
    explicit CountryWindow(const CountryRecord& record, QWidget* parent = nullptr);
    CountryWindow(const CountryRecord& record, const ClockRule& clock, QWidget* parent = nullptr);
    ~CountryWindow() override;

    // The Factbook entity ("FR") whose years "Years..." shows; without one the button
    // stays hidden.
    void SetYearsEntity(std::string_view entity) { m_yearsEntity = entity; }
    // What "Years..." lends the years window from the window that opens this one: the
    // year of its edition ("2004"), and how it finds each Factbook entity that a text
    // names: its code ("GM"), its name and the name matched ("Deutschland").
    struct NamedEntity {
        std::string Code;
        QString Name;
        QString Matched;
    };
    using EntityFinder = std::function<std::vector<NamedEntity>(const QString& text)>;
    void SetYearsFinding(std::string_view edition, EntityFinder finder) {
        m_yearsEdition = edition;
        m_yearsFinder = std::move(finder);
    }

    static constexpr QColor BackgroundColour{245, 255, 255};

    // A fact row: its "..." button, its value box and the field the box shows.
    struct FactRow {
        int MoreButtonId;
        int ValueBoxId;
        std::string CountryRecord::*Field;
    };
    static constexpr std::array<FactRow, 15> FactRows = {{
        {res::result::NameMoreId, res::result::NameId, &CountryRecord::Name},
        {res::result::CapitalMoreId, res::result::CapitalId, &CountryRecord::Capital},
        {res::result::PopulationMoreId, res::result::PopulationId, &CountryRecord::Population},
        {res::result::AreaMoreId, res::result::AreaId, &CountryRecord::Area},
        {res::result::LocationMoreId, res::result::LocationId, &CountryRecord::Location},
        {res::result::CoordinatesMoreId, res::result::CoordinatesId, &CountryRecord::Coordinates},
        {res::result::NationalityMoreId, res::result::NationalityId, &CountryRecord::Nationality},
        {res::result::EthnicGroupsMoreId, res::result::EthnicGroupsId,
         &CountryRecord::EthnicGroups},
        {res::result::ReligionsMoreId, res::result::ReligionsId, &CountryRecord::Religions},
        {res::result::LanguagesMoreId, res::result::LanguagesId, &CountryRecord::Languages},
        {res::result::IndependenceMoreId, res::result::IndependenceId,
         &CountryRecord::Independence},
        {res::result::CurrencyMoreId, res::result::CurrencyId, &CountryRecord::Currency},
        {res::result::CallingCodeMoreId, res::result::CallingCodeId, &CountryRecord::CallingCode},
        {res::result::InternetCodeMoreId, res::result::InternetCodeId,
         &CountryRecord::InternetCode},
        {res::result::InternetUsersMoreId, res::result::InternetUsersId,
         &CountryRecord::InternetUsers},
    }};

    // Whether the flag and map are still to be loaded, just after the window appears.
    bool ArePicturesPending() const { return m_pictureTimer.isActive(); }
    // Whether the capital's clock ticks, every half second.
    bool IsClockRunning() const { return m_clockTimer.isActive(); }

protected:
    void SetUp() override;
    // Ctrl+C that no control took copies every fact.
    void keyPressEvent(QKeyEvent* event) override;
    // Now, in seconds since 1970: what each clock tick reads. Tests stop the clock here.
    virtual std::time_t CurrentTime() const;
    // One tick of the capital's clock.
    void OnClockTick();
    // "Years...": the country's facts through the Factbook's editions.
    void OnYears();

private:
    // The "..." buttons and the detail box.
    void UpdateMoreButtons();
    // Narrows the text of a row's label where it would run under the row's button.
    static void KeepClearOf(QLabel& label, const QWidget& button);
    void OnMoreButton(int buttonId);
    void ToggleDetail(int valueBoxId);
    void ShowDetail(int valueBoxId);
    // Names each "..." button after what it does now: "Show the whole Location", or
    // "Hide the whole Location" while its row's detail box is open.
    void NameMoreButtons();

    // Every fact as "Label: value" lines, on the clipboard.
    void CopyFacts() const;

    // Pictures.
    void ShowFlag();
    void ShowMap();
    void ShowPictures();
    // Names a picture after what it shows, or not at all while it shows nothing.
    static void NamePicture(QLabel& picture, const QString& name);

    // The capital's clock.
    void ShowCapitalTime(const CapitalTimeOfDay& capital);

    // The window's copy of the record.
    const CountryRecord m_record;
    const std::unique_ptr<CapitalClock> m_clock;
    std::string m_yearsEntity;
    std::string m_yearsEdition;
    EntityFinder m_yearsFinder;
    QTimer m_pictureTimer;
    QTimer m_clockTimer;
    int m_detailValueBoxId = 0; // the row that the detail box shows last
    QLabel* m_flagPicture = nullptr;
    QLabel* m_mapPicture = nullptr;
    QLabel* m_nameBox = nullptr;
    QLabel* m_clockLabel = nullptr;
    ui::TimePicker* m_timePicker = nullptr;
    QLabel* m_detailBox = nullptr;
};
