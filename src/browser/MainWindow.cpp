// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "browser/RegionBoxes.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "ui/EditBox.h"
#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <QCheckBox>
#include <QPushButton>

using namespace res::browser;

namespace {

// Start size of the window, frame included: only the left column shows.
constexpr QRect NarrowWindow(0, 0, 314, 480);
constexpr int TypedTextLimit = 40;

} // namespace

MainWindow::MainWindow(std::string installDir, const Edition& edition, QWidget* parent)
    : ui::Dialog(res::BrowserDialog, parent)
    , m_installDir(std::move(installDir))
    , m_edition(edition)
    , AppIcon(res::LoadAppIcon())
    , Accelerators(res::BrowserAccelerators) {}

MainWindow::~MainWindow() = default;

void MainWindow::BindMessageMap() {
    static constexpr ui::MessageEntry<MainWindow> map[] = {
        {res::OkId, ui::Notify::Clicked, &MainWindow::OpenSelectedCountry},
        {SearchEditId, ui::Notify::EditChange, &MainWindow::OnSearchChange},
        {CountryListId, ui::Notify::SelChange, &MainWindow::OnListSelChange},
        {CountryListId, ui::Notify::DblClk, &MainWindow::OnListDblClk},
        {CountryRadioId, ui::Notify::Clicked, &MainWindow::OnCountryMode},
        {CapitalRadioId, ui::Notify::Clicked, &MainWindow::OnCapitalMode},
        {InternetCodeRadioId, ui::Notify::Clicked, &MainWindow::OnInternetCodeMode},
        {UpCommandId, ui::Notify::Clicked, &MainWindow::OnUp},
        {DownCommandId, ui::Notify::Clicked, &MainWindow::OnDown},
        {SortCheckId, ui::Notify::Clicked, &MainWindow::OnSortCheck},
        {AllCheckId, ui::Notify::Clicked, &MainWindow::OnAllCheck},
        {SortButtonId, ui::Notify::Clicked, &MainWindow::OnSortButton},
        {AmericaCheckId, ui::Notify::Clicked, &MainWindow::OnHiddenRegionCheck},
        {OtherCheckId, ui::Notify::Clicked, &MainWindow::OnHiddenRegionCheck},
        {CentralAmericaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {NorthAmericaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {SouthAmericaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {AfricaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {AsiaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {EuropeCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {OceaniaCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {AntarcticCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {ArcticCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {MapCheckId, ui::Notify::Clicked, &MainWindow::OnRegionCheck},
        {AboutButtonId, ui::Notify::Clicked, &MainWindow::OnAboutButton},
    };
    ui::Dialog::BindMessageMap<MainWindow>(this, map);
}

void MainWindow::DoDataExchange(ui::DataExchange& dx) {
    dx.Control(SearchEditId, SearchEdit);
    dx.Text(SearchEditId, EditText);
    dx.ListString(CountryListId, ListText);
    dx.Control(CountryListId, CountryList);
    dx.Control(res::CancelId, CancelButton);
    dx.Text(PromptId, PromptText);
    for (std::size_t i = 0; i < RegionCheckIds.size(); ++i)
        dx.Check(RegionCheckIds[i], RegionChecks[i]);
    for (std::size_t i = 0; i < RegionCheckIds.size(); ++i)
        dx.Control(RegionCheckIds[i], RegionBoxes[i]);
    dx.Check(SortCheckId, SortChecked);
    dx.Check(AllCheckId, AllChecked);
    dx.Check(MapCheckId, MapChecked);
    dx.Control(MapCheckId, MapBox);
}

bool MainWindow::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetAccessibleLabel(SearchEditId, PromptId);
    SetAccessibleLabel(CountryListId, PromptId);
    SetAccelerators(Accelerators);
    // The About entry of the system menu has no place here: on Linux the window
    // manager owns that menu. The About button opens the box.
    setWindowIcon(AppIcon);
    if (!m_edition.Caption().empty())
        setWindowTitle(windowTitle() + ' ' + ui::ToQString(m_edition.Caption()));
    MoveWindow(NarrowWindow);
    PanelOpen = 0;
    ShowPanel(false);
    SearchEdit->LimitText(TypedTextLimit);
    AllChecked = 1;
    EditText = "Afghanistan";
    SetTimer(FocusTimer, 2);
    OnCountryMode();
    CheckRadioButton(CountryRadioId, InternetCodeRadioId, CountryRadioId);
    UpdateData(false);
    return true;
}

void MainWindow::OnUp() {
    const int selected = CountryList->GetCurSel();
    CountryList->setFocus();
    CountryList->SetCurSel(selected - 1 < 0 ? 0 : selected - 1);
    OnListSelChange();
    SetTimer(FocusTimer, 2);
}

void MainWindow::OnDown() {
    CountryList->setFocus();
    const int selected = CountryList->GetCurSel();
    CountryList->SetCurSel(selected + 1); // past the last entry nothing changes
    OnListSelChange();
    SetTimer(FocusTimer, 2);
}

void MainWindow::OnTimer(int) {
    SearchEdit->setFocus();
    SelectEditText(0, TypedTextLimit);
    KillTimer(FocusTimer);
}

void MainWindow::SelectEditText(int first, int last) {
    const int length = static_cast<int>(SearchEdit->text().size());
    const int start = std::min(first, length);
    const int end = std::min(last, length);
    SearchEdit->setSelection(start, end - start); // leaves the caret at the end, in view
}
