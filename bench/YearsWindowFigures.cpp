// SPDX-License-Identifier: GPL-3.0-or-later
// The years window: opening France's until its chart has painted, then closing it;
// ranking every entity by a fact in an edition; the chart of eight countries side by
// side. Each beside the bare Qt widget doing the same with data read beforehand.

#include "bench/BareYearsDialog.h"
#include "bench/Figures.h"
#include "support/YearsWindowCloser.h"
#include "years/FactChart.h"
#include "years/RankView.h"
#include "years/Ranking.h"
#include "years/ValueText.h"
#include "years/YearsWindow.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStandardItemModel>
#include <QTableView>

#include <array>

namespace {

// Two editions in turn, so that each pass ranks anew.
constexpr std::array<int, 2> RankedEditions = {2004, 2025};
// Eight countries side by side, France first, and two facts in turn.
constexpr std::array<const char*, 8> Compared = {"FR", "GM", "PL", "UP", "IT", "SP", "UK", "NL"};
constexpr std::array<int, 2> ChartedFacts = {0, 1}; // population, area

// The size of the ranking and of the chart in a window of the years window's size.
constexpr QSize RankSize(650, 560);
constexpr QSize ChartSize(650, 300);

void OpenCloseMundora(benchmark::State& state) {
    for (auto _ : state) {
        years::YearsWindow window(QStringLiteral("FR"), QStringLiteral("France"));
        const CloseWhenChartShown closer;
        window.exec();
    }
}

void OpenCloseBaseline(benchmark::State& state) {
    const years::EntityYears france = *years::LoadEntityYears(QStringLiteral("FR"));
    for (auto _ : state) {
        BareYearsDialog dialog(france);
        const CloseWhenChartShown closer;
        dialog.exec();
    }
}

// The ranking's view, shown, choosing each edition in turn: the figures read from the
// data, ranked, shown with France chosen, and painted.
void RankMundora(benchmark::State& state) {
    const years::EntityYears france = *years::LoadEntityYears(QStringLiteral("FR"));
    years::RankView view(france, QStringLiteral("France"), RankedEditions[0]);
    view.resize(RankSize);
    view.show();
    view.ShowFact(france.Facts.first().Of);
    std::size_t turn = 0;
    for (auto _ : state) {
        view.ChooseEdition(RankedEditions[++turn % RankedEditions.size()]);
        view.repaint();
    }
}

// A bare QTableView of the same rows, ranked beforehand: filled with the texts, its
// columns fitted, France chosen, and painted.
void RankBaseline(benchmark::State& state) {
    const years::Fact fact = years::AllFacts().first();
    std::array<years::Ranking, RankedEditions.size()> rankings;
    for (std::size_t index = 0; index < rankings.size(); ++index)
        rankings[index] = years::LoadRanking(fact.Key, RankedEditions[index]);
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setStretchLastSection(true);
    view.resize(RankSize);
    view.show();
    std::size_t turn = 0;
    for (auto _ : state) {
        const years::Ranking& ranking = rankings[++turn % rankings.size()];
        model.clear();
        model.setHorizontalHeaderLabels(
            {"Rank", "Name", fact.Title, "Estimate of", "The Factbook's text"});
        int france = 0;
        for (const years::RankedFigure& figure : ranking.Figures) {
            if (figure.Code == u"FR")
                france = model.rowCount();
            model.appendRow({new QStandardItem(QString::number(figure.Rank)),
                             new QStandardItem(figure.Name),
                             new QStandardItem(years::ValueText(fact, figure.Value)),
                             new QStandardItem(QString::number(figure.Estimate)),
                             new QStandardItem(figure.Text)});
        }
        for (int column = 0; column < 4; ++column)
            view.resizeColumnToContents(column);
        view.setCurrentIndex(model.index(france, 0));
        view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtCenter);
        view.repaint();
    }
}

std::vector<years::EntityYears> ComparedYears() {
    std::vector<years::EntityYears> compared;
    for (const char* code : Compared)
        compared.push_back(*years::LoadEntityYears(QString::fromLatin1(code)));
    return compared;
}

// The chart of eight countries, a fact and then the other: their lines laid out by
// editions that follow one another, the legend, the axes, and the paint.
void ChartMundora(benchmark::State& state) {
    const std::vector<years::EntityYears> compared = ComparedYears();
    years::FactChart chart;
    chart.resize(ChartSize);
    chart.show();
    std::size_t turn = 0;
    for (auto _ : state) {
        const int fact = ChartedFacts[++turn % ChartedFacts.size()];
        QList<years::EntitySeries> lines;
        for (std::size_t index = 0; index < compared.size(); ++index)
            lines.append({compared[index].Name, compared[index].Facts[fact],
                          compared[index].Editions, QColor::fromHsv(45 * int(index), 200, 180)});
        chart.ShowLines(lines);
        chart.repaint();
    }
}

// A bare QChart of the same eight countries: a line and its points each, the default
// axes, and the paint.
void ChartBaseline(benchmark::State& state) {
    const std::vector<years::EntityYears> compared = ComparedYears();
    auto* plot = new QChart;
    QChartView view(plot);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(ChartSize);
    view.show();
    std::size_t turn = 0;
    for (auto _ : state) {
        const int fact = ChartedFacts[++turn % ChartedFacts.size()];
        plot->removeAllSeries();
        for (const years::EntityYears& entity : compared) {
            auto* line = new QLineSeries;
            auto* points = new QScatterSeries;
            points->setName(entity.Name);
            for (const years::FactPoint& point : entity.Facts[fact].Points) {
                if (point.Value) {
                    line->append(point.Edition, *point.Value / 1e6);
                    points->append(point.Edition, *point.Value / 1e6);
                }
            }
            plot->addSeries(line);
            plot->addSeries(points);
        }
        plot->createDefaultAxes();
        view.repaint();
    }
}

} // namespace

void AddYearsWindowFigures() {
    // Within a frame of a 60 Hz screen.
    AddFigure({"years window open+close",
               "bare QDialog: QChartView, QTableWidget, QListWidget of "
               "the same figures, read beforehand",
               16.7, 1.5},
              OpenCloseMundora, OpenCloseBaseline);
    AddFigure({"ranking (population, an edition)",
               "bare QTableView of the same rows, ranked beforehand", 16.7, 0},
              RankMundora, RankBaseline);
    AddFigure({"chart of eight countries", "bare QChart of the same eight lines and their points",
               16.7, 0},
              ChartMundora, ChartBaseline);
}
