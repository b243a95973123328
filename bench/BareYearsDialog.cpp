// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareYearsDialog.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QListWidget>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>

BareYearsDialog::BareYearsDialog(const years::EntityYears& entity) {
    setWindowTitle(entity.Name);
    resize(980, 660);
    const years::FactSeries& series = entity.Facts.first();

    auto* facts = new QListWidget;
    for (const years::FactSeries& fact : entity.Facts)
        facts->addItem(fact.Of.Title);
    auto* names = new QTableWidget(static_cast<int>(entity.Names.size()), 2);
    for (int row = 0; row < entity.Names.size(); ++row)
        names->setItem(row, 1, new QTableWidgetItem(entity.Names[row].Value));

    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    auto* table = new QTableWidget(static_cast<int>(series.Points.size()), 4);
    for (int row = 0; row < series.Points.size(); ++row) {
        const years::FactPoint& point = series.Points[row];
        line->append(point.Edition, point.Value.value_or(0));
        points->append(point.Edition, point.Value.value_or(0));
        table->setItem(row, 0, new QTableWidgetItem(QString::number(point.Edition)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(point.Value.value_or(0))));
        table->setItem(row, 2, new QTableWidgetItem(QString::number(point.Estimate)));
        table->setItem(row, 3, new QTableWidgetItem(point.Text));
    }
    auto* chart = new QChart;
    chart->addSeries(line);
    chart->addSeries(points);
    chart->createDefaultAxes();
    chart->setTitle(series.Of.Title);
    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("chart"));
    view->setRenderHint(QPainter::Antialiasing);

    auto* left = new QVBoxLayout;
    left->addWidget(facts);
    left->addWidget(names);
    auto* right = new QVBoxLayout;
    right->addWidget(view, 1);
    right->addWidget(table, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}
