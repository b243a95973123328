// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"

#include "details/CapitalClock.h"
#include "details/UnitedStatesText.h"
#include "res/ui_CountryWindow.h"
#include "ui/Clipboard.h"
#include "ui/PictureFile.h"
#include "ui/QtText.h"
#include "years/OpenYears.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

// How soon the pictures load once the window is up, and how often the clock ticks.
constexpr int PictureDelay = 2;
constexpr int ClockInterval = 500;

// The picture of the rows that have no flag of their own.
constexpr std::string_view NoFlagFile = "frc\\none.gif";

} // namespace

// A fact row: the field that it shows, its label, its "..." button and its value box.
struct CountryWindow::FactRow {
    std::string CountryRecord::*Field;
    QLabel* Ui::CountryWindow::*Label;
    QPushButton* Ui::CountryWindow::*More;
    ui::SelectableText* Ui::CountryWindow::*Value;
};

namespace {

using Form = Ui::CountryWindow;

// The rows in the window's order.
const std::array<CountryWindow::FactRow, 15> FactRows = {{
    {&CountryRecord::Name, &Form::nameLabel, &Form::nameMore, &Form::nameValue},
    {&CountryRecord::Capital, &Form::capitalLabel, &Form::capitalMore, &Form::capitalValue},
    {&CountryRecord::Population, &Form::populationLabel, &Form::populationMore,
     &Form::populationValue},
    {&CountryRecord::Area, &Form::areaLabel, &Form::areaMore, &Form::areaValue},
    {&CountryRecord::Location, &Form::locationLabel, &Form::locationMore, &Form::locationValue},
    {&CountryRecord::Coordinates, &Form::coordinatesLabel, &Form::coordinatesMore,
     &Form::coordinatesValue},
    {&CountryRecord::Nationality, &Form::nationalityLabel, &Form::nationalityMore,
     &Form::nationalityValue},
    {&CountryRecord::EthnicGroups, &Form::ethnicGroupsLabel, &Form::ethnicGroupsMore,
     &Form::ethnicGroupsValue},
    {&CountryRecord::Religions, &Form::religionsLabel, &Form::religionsMore, &Form::religionsValue},
    {&CountryRecord::Languages, &Form::languagesLabel, &Form::languagesMore, &Form::languagesValue},
    {&CountryRecord::Independence, &Form::independenceLabel, &Form::independenceMore,
     &Form::independenceValue},
    {&CountryRecord::Currency, &Form::currencyLabel, &Form::currencyMore, &Form::currencyValue},
    {&CountryRecord::CallingCode, &Form::callingCodeLabel, &Form::callingCodeMore,
     &Form::callingCodeValue},
    {&CountryRecord::InternetCode, &Form::internetCodeLabel, &Form::internetCodeMore,
     &Form::internetCodeValue},
    {&CountryRecord::InternetUsers, &Form::internetUsersLabel, &Form::internetUsersMore,
     &Form::internetUsersValue},
}};

} // namespace

CountryWindow::CountryWindow(const CountryRecord& record, QWidget* parent)
    : CountryWindow(record, {{}, {}, record.UtcHours, record.DstFlag, record.ExtraMinutes},
                    parent) {}

CountryWindow::CountryWindow(const CountryRecord& record, const ClockRule& clock, QWidget* parent)
    : ui::FormDialog(parent, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
    , m_ui(SetUpForm<Form>(*this))
    , m_record(record)
    , m_clockRule(clock)
    , m_detailBox(*m_ui->detailBox) {
    setWindowTitle(ui::ToQString(m_record.Name));
    for (const FactRow& row : FactRows) {
        const QString value = ui::ToQString(m_record.*row.Field);
        ui::SelectableText* box = m_ui.get()->*row.Value;
        box->SetText(value);
        // Screen readers say the row's label with the value: "Capital: Paris".
        box->setAccessibleName((m_ui.get()->*row.Label)->text());
        box->setAccessibleDescription(value);
        connect(m_ui.get()->*row.More, &QPushButton::clicked, this,
                [this, &row] { ToggleDetail(row); });
    }
    m_ui->timePicker->setAccessibleName(m_ui->clockLabel->text());
    m_ui->timePicker->SetWallClock(QDateTime::currentDateTime());
    connect(m_ui->showFlagButton, &QPushButton::clicked, this, &CountryWindow::ShowFlag);
    connect(m_ui->showMapButton, &QPushButton::clicked, this, &CountryWindow::ShowMap);
    connect(m_ui->yearsButton, &QPushButton::clicked, this, &CountryWindow::OnYears);
    m_ui->yearsButton->hide();
    UpdateMoreButtons();
    NameMoreButtons();
    FinishForm(Placement::Centred);
    SetBackgroundBrush(QBrush(BackgroundColour));

    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(PictureDelay);
    connect(&m_pictureTimer, &QTimer::timeout, this, &CountryWindow::ShowPictures);
    m_pictureTimer.start();
    m_clockTimer.setInterval(ClockInterval);
    connect(&m_clockTimer, &QTimer::timeout, this, &CountryWindow::OnClockTick);
    m_clockTimer.start();
}

CountryWindow::~CountryWindow() = default;

void CountryWindow::SetYearsEntity(std::string_view entity) {
    m_yearsEntity = entity;
    m_ui->yearsButton->setHidden(m_yearsEntity.empty());
}

void CountryWindow::SetYearsContext(years::Context context) {
    m_yearsContext = std::move(context);
}

void CountryWindow::UpdateMoreButtons() {
    for (const FactRow& row : FactRows) {
        const std::string& value = m_record.*row.Field;
        // The short name stands for a list of states that the detail box shows.
        const bool shown = DetailBox::IsLong(ui::ToQString(value)) ||
                           (row.Field == &CountryRecord::Name && value == ShortUnitedStates);
        QPushButton* button = m_ui.get()->*row.More;
        button->setHidden(!shown);
        if (shown)
            KeepClearOf(*(m_ui.get()->*row.Label), *button);
    }
}

void CountryWindow::KeepClearOf(QLabel& label, const QWidget& button) {
    // The button lies over the label's right end: a long label ("Internet Country Code:")
    // narrows its letters until it ends before the button rather than under it.
    const int room = button.x() - label.x() - label.contentsRect().left() - ui::LabelIndent(label);
    QFont font = label.font();
    const int width = QFontMetrics(font).horizontalAdvance(label.text());
    if (width <= room || room <= 0)
        return;
    constexpr int NarrowestStretch = 60; // percent: narrower would not read
    int stretch = std::max(NarrowestStretch, 100 * room / width);
    for (;; --stretch) {
        font.setStretch(stretch);
        if (stretch == NarrowestStretch ||
            QFontMetrics(font).horizontalAdvance(label.text()) <= room)
            break;
    }
    label.setFont(font);
}

void CountryWindow::ToggleDetail(const FactRow& row) {
    const QWidget& valueBox = *(m_ui.get()->*row.Value);
    if (m_detailBox.Shows(valueBox))
        m_detailBox.Hide();
    else
        m_detailBox.Show(valueBox, (m_ui.get()->*row.Label)->text(),
                         ui::ToQString(m_record.*row.Field));
    NameMoreButtons();
}

void CountryWindow::NameMoreButtons() {
    for (const FactRow& row : FactRows) {
        QString fact = (m_ui.get()->*row.Label)->text();
        if (fact.endsWith(u':'))
            fact.chop(1);
        const bool open = m_detailBox.Shows(*(m_ui.get()->*row.Value));
        (m_ui.get()->*row.More)
            ->setAccessibleName(
                (open ? QStringLiteral("Hide the whole ") : QStringLiteral("Show the whole ")) +
                fact);
    }
}

void CountryWindow::keyPressEvent(QKeyEvent* event) {
    // A value with a selection copies that itself; here nothing is selected.
    if (event->matches(QKeySequence::Copy)) {
        CopyFacts();
        return;
    }
    ui::FormDialog::keyPressEvent(event);
}

void CountryWindow::CopyFacts() const {
    QString facts;
    for (const FactRow& row : FactRows)
        facts +=
            (m_ui.get()->*row.Label)->text() + u' ' + ui::ToQString(m_record.*row.Field) + u'\n';
    ui::CopyToClipboard(facts);
}

// A picture that cannot be loaded leaves its area empty, without a message. A screen
// that scales shows the pictures' twins of twice the pixels, where they load.

void CountryWindow::ShowFlag() {
    QLabel& flag = *m_ui->flagPicture;
    flag.setPixmap(ui::LoadPictureFile(m_record.FlagFile, flag.devicePixelRatioF()));
    NamePicture(flag, m_record.FlagFile == NoFlagFile
                          ? QStringLiteral("No flag")
                          : QStringLiteral("Flag of ") + ui::ToQString(m_record.Name));
}

void CountryWindow::ShowMap() {
    QLabel& map = *m_ui->mapPicture;
    map.setPixmap(ui::LoadPictureFile(m_record.MapFile, map.devicePixelRatioF()));
    NamePicture(map, QStringLiteral("Map of ") + ui::ToQString(m_record.Name));
}

void CountryWindow::ShowPictures() {
    ShowFlag();
    ShowMap();
}

void CountryWindow::NamePicture(QLabel& picture, const QString& name) {
    picture.setAccessibleName(picture.pixmap().isNull() ? QString() : name);
}

QDateTime CountryWindow::CurrentTime() const {
    return QDateTime::currentDateTimeUtc();
}

void CountryWindow::OnClockTick() {
    // The zone is read at the first tick, after the window has shown: the picker shows the
    // computer's own time until then.
    if (!m_clock)
        m_clock = MakeCapitalClock(m_clockRule);
    // A clock that cannot be read leaves the picker as it is.
    const std::optional<QTime> capital = m_clock->TimeAt(CurrentTime());
    if (!capital)
        return;
    if (!m_clock->ShowsTime()) {
        m_ui->timePicker->hide();
        m_ui->clockLabel->hide();
    }
    m_ui->timePicker->setTime(*capital);
}

void CountryWindow::OnYears() {
    years::OpenYearsWindow(ui::ToQString(m_yearsEntity), ui::ToQString(m_record.Name).trimmed(),
                           m_yearsContext, this);
}
