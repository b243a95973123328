// SPDX-License-Identifier: GPL-3.0-or-later
// The list paths a user waits on: a keystroke of the incremental search, a mode switch
// and a region step, each beside the same work done on plain Qt widgets.

#include "bench/BareListWindow.h"
#include "bench/Figures.h"
#include "bench/SharedMainWindow.h"
#include "bench/TypedTexts.h"
#include "data/Editions.h"
#include "support/FormControls.h"
#include "ui/EditBox.h"
#include "ui/QtText.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace {

// The index of Africa among the regions of the edition, and of its box in the panel.
std::size_t AfricaRegion() {
    const std::span<const RegionData> regions = DefaultEdition().Regions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].Caption == "Africa")
            return i;
    }
    qFatal("The edition has no region Africa");
}

// What a user types, key by key, into the search box: texts that entries begin with,
// and texts that begin none but name a country by another name (most of their keys
// search the names, the first ones meet an entry).
constexpr std::array<const char*, 9> TypedTexts = {"F",   "Fr", "Fra", "G",  "Ge",
                                                   "Ger", "Z",  "Zi",  "Zim"};
constexpr std::array<const char*, 9> OtherNames = {
    "Deu", "Deuts", "Deutschland", "Holl", "Hollan", "Holland", "My", "Myan", "Myanmar"};

QStringList ToQStrings(const auto& texts) {
    QStringList strings;
    for (const auto& text : texts)
        strings << ui::ToQString(text);
    return strings;
}

template <const auto& Texts> void KeystrokeMundora(benchmark::State& state) {
    MainWindow& window = SharedMainWindow();
    ClickCountryMode(window);
    auto* edit = Find<ui::EditBox>(window, QStringLiteral("searchEdit"));
    std::size_t next = 0;
    for (auto _ : state) {
        // The edit box's text as typing leaves it, and its notification of the edit.
        const QString typed = QString::fromLatin1(Texts[next++ % Texts.size()]);
        edit->setText(typed);
        emit edit->textEdited(typed);
    }
}

template <const auto& Texts> void KeystrokeBaseline(benchmark::State& state) {
    BareListWindow bare(ToQStrings(DefaultEdition().ListTexts(SearchMode::Country)));
    std::size_t next = 0;
    for (auto _ : state) {
        bare.Search(QString::fromLatin1(Texts[next++ % Texts.size()]));
    }
}

void ModeSwitchMundora(benchmark::State& state) {
    MainWindow& window = SharedMainWindow();
    auto* capital = Find<QRadioButton>(window, QStringLiteral("capitalRadio"));
    for (auto _ : state)
        capital->click();
    ClickCountryMode(window);
}

void ModeSwitchBaseline(benchmark::State& state) {
    const QStringList capitals = ToQStrings(DefaultEdition().ListTexts(SearchMode::Capital));
    BareListWindow bare(capitals);
    for (auto _ : state) {
        bare.prompt->setText(QStringLiteral("Select Capital:"));
        bare.list->clear();
        for (const QString& capital : capitals)
            bare.list->addItem(capital);
        delete bare.list->takeItem(0);
        bare.list->setCurrentRow(0);
        bare.edit->setText(bare.list->currentItem()->text());
        bare.edit->setFocus();
        bare.edit->selectAll();
    }
}

void RegionStepMundora(benchmark::State& state) {
    MainWindow& window = SharedMainWindow();
    EnterSortMode(window);
    auto* africa = Find<QCheckBox>(window, QStringLiteral("regionBox%1").arg(AfricaRegion()));
    for (auto _ : state) {
        africa->click(); // off
        africa->click(); // and on again
    }
    Find<QCheckBox>(window, QStringLiteral("allCheck"))->click();
}

void RegionStepBaseline(benchmark::State& state) {
    BareListWindow bare(ToQStrings(DefaultEdition().ListTexts(SearchMode::Country)));
    QStringList africa;
    for (int row : DefaultEdition().Regions()[AfricaRegion()].Members) {
        for (const RowText& entry : DefaultEdition().ListTextsOfRow(row, SearchMode::Country))
            africa << ui::ToQString(entry.Text);
    }
    for (auto _ : state) {
        bare.box->setChecked(false);
        for (const QString& text : africa) {
            const QList<QListWidgetItem*> found = bare.list->findItems(text, Qt::MatchFixedString);
            if (!found.isEmpty())
                delete bare.list->takeItem(bare.list->row(found.first()));
        }
        bare.box->setChecked(true);
        for (const QString& text : africa)
            bare.list->addItem(text);
    }
}

} // namespace

void AddListFigures() {
    AddFigure({"keystroke", "QLineEdit::setText, QListWidget::findItems, select", 1, 2},
              KeystrokeMundora<TypedTexts>, KeystrokeBaseline<TypedTexts>);
    AddFigure(
        {"keystroke, another name", "QLineEdit::setText, QListWidget::findItems, select", 1, 2},
        KeystrokeMundora<OtherNames>, KeystrokeBaseline<OtherNames>);
    AddFigure(
        {"keystroke, a misspelt name", "QLineEdit::setText, QListWidget::findItems, select", 1, 2},
        KeystrokeMundora<MisspeltTexts>, KeystrokeBaseline<MisspeltTexts>);
    AddFigure({"mode switch (Capital)", "QListWidget clear, addItem x228, select first", 1, 2},
              ModeSwitchMundora, ModeSwitchBaseline);
    AddFigure(
        {"region step (Africa off+on)", "QListWidget findItems+takeItem x60, addItem x60", 1, 2},
        RegionStepMundora, RegionStepBaseline);
}
