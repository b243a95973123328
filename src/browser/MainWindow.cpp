// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "about/AboutBox.h"
#include "browser/EntitiesNamed.h"
#include "details/CountryWindow.h"
#include "res/Resources.h"
#include "res/ui_MainWindow.h"
#include "ui/EditBox.h"
#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>

namespace {

using Form = Ui::MainWindow;

// Start size of the window, frame included: only the left column shows.
constexpr QRect NarrowWindow(0, 0, 314, 480);
// How much wider the window grows to bring the whole region panel into sight.
constexpr int PanelStep = 212;
constexpr int TypedTextLimit = 40;
// How soon the focus comes back to the search box after a start or an arrow key.
constexpr int FocusDelay = 2;

// What the prompt above the search box says in each mode.
QString Prompt(SearchMode mode) {
    switch (mode) {
    case SearchMode::Country:
        return QStringLiteral("Select Country:");
    case SearchMode::Capital:
        return QStringLiteral("Select Capital:");
    case SearchMode::InternetCode:
        return QStringLiteral("Select Internet Country Code:");
    }
    return {};
}

// What the main window says when a text names nothing, in each search mode.
QString NothingNamed(SearchMode mode, const QString& text) {
    switch (mode) {
    case SearchMode::Country:
        return QStringLiteral("No country is called ") + text;
    case SearchMode::Capital:
        return QStringLiteral("No capital is called ") + text;
    case SearchMode::InternetCode:
        return QStringLiteral("No country has the internet code ") + text;
    }
    return {};
}

// The region panel's controls in the form.
RegionPanel::Controls PanelControls(const Form& form) {
    return {{form.sortGroup, form.americaLabel, form.americaFrame, form.otherLabel, form.otherFrame,
             form.allCheck, form.sortCheck},
            form.allCheck,
            form.sortCheck,
            {form.regionBox0, form.regionBox1, form.regionBox2, form.regionBox3, form.regionBox4,
             form.regionBox5, form.regionBox6, form.regionBox7, form.regionBox8, form.regionBox9}};
}

} // namespace

MainWindow::MainWindow(std::string installDir, const Edition& edition,
                       names::LanguageChoice languages, QWidget* parent)
    : ui::FormDialog(parent)
    , m_ui(SetUpForm<Form>(*this))
    , m_installDir(std::move(installDir))
    , m_edition(edition)
    , m_nameFinder(edition, std::move(languages))
    , m_regionPanel(PanelControls(*m_ui), *m_ui->countryList, edition) {
    m_focusTimer.setSingleShot(true);
    m_focusTimer.setInterval(FocusDelay);
    connect(&m_focusTimer, &QTimer::timeout, this, &MainWindow::OnFocusTimer);

    const auto modeButton = [this](QRadioButton* radio, SearchMode mode) {
        connect(radio, &QRadioButton::clicked, this, [this, mode] { SwitchSearchMode(mode); });
    };
    modeButton(m_ui->countryRadio, SearchMode::Country);
    modeButton(m_ui->capitalRadio, SearchMode::Capital);
    modeButton(m_ui->internetCodeRadio, SearchMode::InternetCode);
    connect(m_ui->searchEdit, &ui::EditBox::userEdited, this, &MainWindow::OnSearchChange);
    connect(m_ui->countryList, &ui::SortedListBox::selectionChangedByUser, this,
            &MainWindow::OnListSelChange);
    connect(m_ui->countryList, &ui::SortedListBox::entryDoubleClicked, this,
            &MainWindow::OnListDblClk);
    connect(m_ui->okButton, &QPushButton::clicked, this, &MainWindow::OpenSelectedCountry);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &MainWindow::reject);
    connect(m_ui->upButton, &QPushButton::clicked, this, &MainWindow::OnUp);
    connect(m_ui->downButton, &QPushButton::clicked, this, &MainWindow::OnDown);
    connect(m_ui->sortButton, &QPushButton::clicked, this, &MainWindow::OnSortButton);
    connect(m_ui->sortCheck, &QCheckBox::clicked, this, &MainWindow::OnSortCheck);
    connect(m_ui->allCheck, &QCheckBox::clicked, this, &MainWindow::OnAllCheck);
    for (std::size_t region = 0; region < m_regionPanel.RegionCount(); ++region)
        connect(&m_regionPanel.RegionBox(region), &QCheckBox::clicked, this,
                [this, region](bool checked) { OnRegionCheck(region, checked); });
    connect(m_ui->aboutButton, &QPushButton::clicked, this, &MainWindow::OnAboutButton);

    m_ui->message->hide();
    AddToCaption(m_edition.Caption());
    FinishForm();
    // Up and Down reach the window from wherever the focus is in it.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    SetOuterRect(NarrowWindow);
    m_regionPanel.Show(false);
    m_ui->searchEdit->LimitText(TypedTextLimit);
    m_regionPanel.SetSortMode(false);
    SetSearchText("Afghanistan");
    m_focusTimer.start();
    SwitchSearchMode(SearchMode::Country);
}

MainWindow::~MainWindow() = default;

void MainWindow::paintEvent(QPaintEvent* event) {
    ui::FormDialog::paintEvent(event);
    // The program's icon, for this window and every one after it, once the window has
    // first shown: its pictures are decoded, and Qt's image plugins loaded, after what
    // the user waits for.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(res::LoadAppIcon()); });
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key event travels up from the focused control through its parents; only
        // its first receiver moves the selection. The key still reaches its control.
        QWidget* focus = QApplication::focusWidget();
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == (focus ? focus : this) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (key->key() == Qt::Key_Up)
                OnUp();
            else if (key->key() == Qt::Key_Down)
                OnDown();
        }
    }
    return ui::FormDialog::eventFilter(watched, event);
}

void MainWindow::SwitchSearchMode(SearchMode mode) {
    m_mode = mode;
    const std::pair<SearchMode, QRadioButton*> radios[] = {
        {SearchMode::Country, m_ui->countryRadio},
        {SearchMode::Capital, m_ui->capitalRadio},
        {SearchMode::InternetCode, m_ui->internetCodeRadio},
    };
    for (const auto& [radioMode, radio] : radios) {
        if (radioMode == mode)
            radio->setChecked(true);
    }
    // The search box and the list are named after the prompt above them.
    const QString prompt = Prompt(mode);
    m_ui->prompt->setText(prompt);
    m_ui->searchEdit->setAccessibleName(prompt);
    m_ui->countryList->setAccessibleName(prompt);
    // The full list is about to return: every region shows checked again.
    if (m_regionPanel.IsSortMode())
        m_regionPanel.CheckEveryRegion();
    ui::SortedListBox& list = *m_ui->countryList;
    list.ResetContent();
    std::vector<ui::ListEntry> entries;
    for (const RowText& entry : m_edition.ListEntries(mode))
        entries.push_back({entry.Text, entry.Row});
    list.AddStrings(entries);
    if (m_edition.DropsFirstEntry(mode))
        list.DeleteString(0);
    list.SetCurSel(0);
    OnListSelChange();
}

std::string MainWindow::SelectedEntry() const {
    const int selected = m_ui->countryList->GetCurSel();
    return selected < 0 ? std::string() : m_ui->countryList->GetText(selected);
}

void MainWindow::SetSearchText(const std::string& text) {
    const QString shown = ui::ToQString(text);
    if (m_ui->searchEdit->text() != shown)
        m_ui->searchEdit->setText(shown);
}

void MainWindow::SelectEntryAgain(const std::string& text) {
    ui::SortedListBox& list = *m_ui->countryList;
    const int selected = list.GetCurSel();
    if (selected < 0 || list.GetText(selected) != text)
        list.SelectString(-1, text);
}

void MainWindow::OnSearchChange() {
    const QString typed = m_ui->searchEdit->text();
    // Searching after the first entry finds "Albania" for "A", not "Afghanistan".
    const int found = m_ui->countryList->FindString(0, typed.toStdString());
    m_ui->countryList->SetCurSel(found);
    m_found = {};
    ShowMessage({});
    if (found < 0)
        FindByOtherNames(typed);
}

int MainWindow::EntryOfRow(int row) const {
    for (const RowText& entry : m_edition.ListTextsOfRow(row, m_mode)) {
        if (const int index = m_ui->countryList->FindEntry(entry.Text, row); index >= 0)
            return index;
    }
    return -1;
}

void MainWindow::FindByOtherNames(const QString& typed) {
    m_found = m_nameFinder.Find(m_mode, typed);
    if (m_found.Rows.size() == 1)
        m_ui->countryList->SetCurSel(EntryOfRow(m_found.Rows.front().Row));
    ShowMessage(FoundRowsMessage());
}

QString MainWindow::FoundRowsMessage() const {
    // Each row as the list shows it, or by its name where its region took it away.
    const auto shownName = [this](int row) {
        const int entry = EntryOfRow(row);
        return entry >= 0 ? ui::ToQString(m_ui->countryList->GetText(entry))
                          : QString::fromLatin1(m_edition.Name(row));
    };
    // The name that the text matched, where the row shows by another: "Deutschland (Germany)".
    const auto namedAs = [&](const names::NamedRow& found, const QString& separator,
                             const QString& close) {
        const QString shown = shownName(found.Row);
        return found.Name == shown ? shown : found.Name + separator + shown + close;
    };
    if (m_found.Rows.empty())
        return {};
    const QString typed = m_ui->searchEdit->text().trimmed();
    QStringList rows;
    for (const names::NamedRow& found : m_found.Rows)
        rows << shownName(found.Row);
    const QString last = rows.takeLast();
    const QString every =
        rows.isEmpty() ? last : rows.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    if (m_found.Found == names::FoundRows::How::Near) {
        const QString meant =
            m_found.Rows.size() == 1
                ? namedAs(m_found.Rows.front(), QStringLiteral(" ("), QStringLiteral(")"))
                : every;
        return typed + QStringLiteral(": did you mean ") + meant + u'?';
    }
    if (m_found.Rows.size() == 1)
        return namedAs(m_found.Rows.front(), QStringLiteral(": "), QString());
    return typed + QStringLiteral(": ") + every;
}

void MainWindow::ShowMessage(const QString& text) {
    m_ui->message->setText(text);
    m_ui->message->setVisible(!text.isEmpty()); // nothing for a screen reader to find
    // The focus stays in the search box: a screen reader says what the box describes.
    m_ui->searchEdit->setAccessibleDescription(text);
}

void MainWindow::OnListSelChange() {
    const std::string selected = SelectedEntry();
    SetSearchText(selected);
    SelectEntryAgain(selected);
    m_found = {};
    ShowMessage({});
    m_ui->searchEdit->setFocus();
    SelectEditText(0, 50);
}

void MainWindow::OnListDblClk() {
    OpenSelectedCountry();
    SelectEditText(0, 40);
}

void MainWindow::OnUp() {
    ui::SortedListBox& list = *m_ui->countryList;
    const int selected = list.GetCurSel();
    list.setFocus();
    list.SetCurSel(selected - 1 < 0 ? 0 : selected - 1);
    OnListSelChange();
    m_focusTimer.start();
}

void MainWindow::OnDown() {
    ui::SortedListBox& list = *m_ui->countryList;
    list.setFocus();
    const int selected = list.GetCurSel();
    list.SetCurSel(selected + 1); // past the last entry nothing changes
    OnListSelChange();
    m_focusTimer.start();
}

void MainWindow::OnFocusTimer() {
    m_ui->searchEdit->setFocus();
    SelectEditText(0, TypedTextLimit);
}

void MainWindow::SelectEditText(int first, int last) {
    ui::EditBox& edit = *m_ui->searchEdit;
    const int length = static_cast<int>(edit.text().size());
    const int start = std::min(first, length);
    const int end = std::min(last, length);
    edit.setSelection(start, end - start); // leaves the caret at the end, in view
}

void MainWindow::OnOK() {
    OpenSelectedCountry();
}

std::optional<int> MainWindow::RowToOpen() {
    const ui::SortedListBox& list = *m_ui->countryList;
    const int selected = list.GetCurSel();
    // The selected entry counts, never the typed text; the entry knows its row, so two
    // equal entries ("Kingston") open each its own.
    if (selected >= 0) {
        const int row = list.GetItemData(selected);
        return row >= 0 ? std::optional<int>(row) : m_edition.FindRow(list.GetText(selected));
    }
    // The one row that the text names, or that a misspelling of its name is nearest to.
    if (m_found.Rows.size() == 1)
        return m_found.Rows.front().Row;
    const QString typed = m_ui->searchEdit->text().trimmed();
    if (m_found.Rows.empty())
        ShowMessage(typed.isEmpty() ? QStringLiteral("Type a name first")
                                    : NothingNamed(m_mode, typed));
    else if (m_found.Found == names::FoundRows::How::Near)
        ShowMessage(FoundRowsMessage() + QStringLiteral(" Choose one in the list."));
    else
        ShowMessage(FoundRowsMessage() + QStringLiteral(": choose one in the list"));
    return std::nullopt;
}

void MainWindow::OpenSelectedCountry() {
    const std::string selected = SelectedEntry();
    SelectEntryAgain(selected);
    const std::optional<int> row = RowToOpen();
    if (!row) {
        // Nothing opens: the text stays, selected for retyping.
        m_ui->searchEdit->setFocus();
        m_ui->searchEdit->selectAll();
        return;
    }
    CountryWindow window(m_edition.Record(*row), m_edition.Clock(*row));
    window.SetYearsEntity(m_edition.Entity(*row));
    // The years window ranks in this window's edition first, and compares with a country
    // that this window's finding names.
    window.SetYearsContext({ui::ToQString(m_edition.Year()).toInt(), [this](const QString& text) {
                                return EntitiesNamed(m_nameFinder, m_edition, text);
                            }});
    m_ui->searchEdit->setFocus();
    SelectEditText(0, 40);
    if (!selected.empty())
        SetSearchText(selected);
    SelectEntryAgain(selected);
    window.exec();
}

void MainWindow::OnSortButton() {
    const QRect window = OuterRect();
    m_panelOpen = !m_panelOpen;
    const int width = window.width() + (m_panelOpen ? PanelStep : -PanelStep);
    SetOuterRect(QRect(window.left(), window.top(), width, window.height()));
    m_regionPanel.Show(m_panelOpen);
    if (!m_panelOpen)
        OnAllCheck();
}

void MainWindow::OnSortCheck() {
    const bool wasSorting = m_regionPanel.IsSortMode();
    const std::string selected = SelectedEntry();
    m_regionPanel.SetSortMode(true);
    SelectEntryAgain(selected);
    // Every box shows checked again: the regions unchecked before must return too.
    if (wasSorting)
        SwitchSearchMode(m_mode);
}

void MainWindow::OnAllCheck() {
    SwitchSearchMode(SearchMode::Country);
    m_regionPanel.SetSortMode(false);
}

void MainWindow::OnRegionCheck(std::size_t region, bool checked) {
    const std::string selected = SelectedEntry();
    m_regionPanel.SetRegionChecked(region, checked, m_mode);
    SelectEntryAgain(selected);
}

void MainWindow::OnAboutButton() {
    AboutBox about(m_installDir, m_edition.Caption(), m_edition.Year());
    about.exec();
}
