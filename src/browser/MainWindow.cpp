// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "about/AboutBox.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"

#include <QLabel>
#include <QRadioButton>

using namespace res::browser;

namespace {

// Start size of the window, frame included: only the left column shows.
constexpr QRect NarrowWindow(0, 0, 314, 480);
// How much wider the window grows to bring the whole region panel into sight.
constexpr int PanelStep = 212;
constexpr int TypedTextLimit = 40;
// How soon the focus comes back to the search box after a start or an arrow key.
constexpr int FocusDelay = 2;

} // namespace

MainWindow::MainWindow(std::string installDir, const Edition& edition, QWidget* parent)
    : ui::Dialog(res::BrowserDialog, parent)
    , m_installDir(std::move(installDir))
    , m_edition(edition)
    , m_nameFinder(edition) {
    m_focusTimer.setSingleShot(true);
    m_focusTimer.setInterval(FocusDelay);
    connect(&m_focusTimer, &QTimer::timeout, this, &MainWindow::OnFocusTimer);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUp() {
    m_searchEdit = Control<ui::EditBox>(SearchEditId);
    m_list = Control<ui::SortedListBox>(CountryListId);
    m_prompt = Control<QLabel>(PromptId);
    m_message = Control<QLabel>(MessageId);
    m_message->hide();
    m_countryRadio = Control<QRadioButton>(CountryRadioId);
    m_capitalRadio = Control<QRadioButton>(CapitalRadioId);
    m_internetCodeRadio = Control<QRadioButton>(InternetCodeRadioId);
    m_regionPanel = std::make_unique<RegionPanel>(*this, *m_list, m_edition);

    ConnectControl(res::OkId, ui::Notify::Clicked, &MainWindow::OpenSelectedCountry);
    ConnectControl(SearchEditId, ui::Notify::Edited, &MainWindow::OnSearchChange);
    ConnectControl(CountryListId, ui::Notify::SelectionChanged, &MainWindow::OnListSelChange);
    ConnectControl(CountryListId, ui::Notify::DoubleClicked, &MainWindow::OnListDblClk);
    ConnectControl(CountryRadioId, ui::Notify::Clicked, &MainWindow::OnCountryMode);
    ConnectControl(CapitalRadioId, ui::Notify::Clicked, &MainWindow::OnCapitalMode);
    ConnectControl(InternetCodeRadioId, ui::Notify::Clicked, &MainWindow::OnInternetCodeMode);
    ConnectControl(UpCommandId, ui::Notify::Clicked, &MainWindow::OnUp);
    ConnectControl(DownCommandId, ui::Notify::Clicked, &MainWindow::OnDown);
    ConnectControl(SortButtonId, ui::Notify::Clicked, &MainWindow::OnSortButton);
    ConnectControl(SortCheckId, ui::Notify::Clicked, &MainWindow::OnSortCheck);
    ConnectControl(AllCheckId, ui::Notify::Clicked, &MainWindow::OnAllCheck);
    for (int box : RegionPanel::RegionBoxIds)
        ConnectControl(box, ui::Notify::Clicked, &MainWindow::OnRegionCheck);
    ConnectControl(AboutButtonId, ui::Notify::Clicked, &MainWindow::OnAboutButton);
    SetAccelerators(res::BrowserAccelerators);

    // The About entry of the system menu has no place here: on Linux the window
    // manager owns that menu. The About button opens the box.
    setWindowIcon(res::LoadAppIcon());
    AddToCaption(m_edition.Caption());
    SetOuterRect(NarrowWindow);
    m_regionPanel->Show(false);
    m_searchEdit->LimitText(TypedTextLimit);
    m_regionPanel->SetSortMode(false);
    SetSearchText("Afghanistan");
    m_focusTimer.start();
    OnCountryMode();
    m_countryRadio->setChecked(true);
}

void MainWindow::OnUp() {
    const int selected = m_list->GetCurSel();
    m_list->setFocus();
    m_list->SetCurSel(selected - 1 < 0 ? 0 : selected - 1);
    OnListSelChange();
    m_focusTimer.start();
}

void MainWindow::OnDown() {
    m_list->setFocus();
    const int selected = m_list->GetCurSel();
    m_list->SetCurSel(selected + 1); // past the last entry nothing changes
    OnListSelChange();
    m_focusTimer.start();
}

void MainWindow::OnFocusTimer() {
    m_searchEdit->setFocus();
    SelectEditText(0, TypedTextLimit);
}

void MainWindow::SelectEditText(int first, int last) {
    const int length = static_cast<int>(m_searchEdit->text().size());
    const int start = std::min(first, length);
    const int end = std::min(last, length);
    m_searchEdit->setSelection(start, end - start); // leaves the caret at the end, in view
}

void MainWindow::OnSortButton() {
    const QRect window = OuterRect();
    m_panelOpen = !m_panelOpen;
    const int width = window.width() + (m_panelOpen ? PanelStep : -PanelStep);
    SetOuterRect(QRect(window.left(), window.top(), width, window.height()));
    m_regionPanel->Show(m_panelOpen);
    if (!m_panelOpen)
        OnAllCheck();
}

void MainWindow::OnSortCheck() {
    const bool wasSorting = m_regionPanel->IsSortMode(); // before the click toggled the box
    const std::string selected = SelectedEntry();
    m_regionPanel->SetSortMode(true);
    SelectEntryAgain(selected);
    // Every box shows checked again: the regions unchecked before must return too.
    if (wasSorting)
        SwitchSearchMode(CurrentSearchMode());
}

void MainWindow::OnAllCheck() {
    m_countryRadio->setChecked(true);
    OnCountryMode();
    m_regionPanel->SetSortMode(false);
}

void MainWindow::OnRegionCheck(int box) {
    const std::optional<std::size_t> region = RegionPanel::RegionOfBox(box);
    if (!region)
        return;
    const std::string selected = SelectedEntry();
    m_regionPanel->UpdateList(*region, CurrentSearchMode());
    SelectEntryAgain(selected);
}

void MainWindow::OnAboutButton() {
    AboutBox about(m_installDir, std::string(m_edition.Caption()), std::string(m_edition.Year()));
    about.exec();
}

void MainWindow::OnSystemMenuCommand(unsigned id) {
    // The system keeps the lowest four bits of the number for itself.
    if ((id & ~0xFu) == AboutCommand)
        OnAboutButton();
    else
        ui::Dialog::OnSystemMenuCommand(id);
}
