// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/FactChart.h"

#include "years/ValueText.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace years {

namespace {

constexpr int FirstEdition = 1990;
constexpr int LastEdition = 2025;

int EditionAt(const QPointF& point) {
    return static_cast<int>(std::lround(point.x()));
}

} // namespace

// With a chart of its own from the start: setChart() would release the view's first
// one without deleting it.
FactChart::FactChart(QWidget* parent)
    : QChartView(new QChart, parent)
    , m_editions(new QValueAxis)
    , m_values(new QValueAxis)
    , m_points(new QScatterSeries) {
    setRenderHint(QPainter::Antialiasing);
    QChart* plot = chart();
    plot->legend()->hide();
    plot->setBackgroundRoundness(0);
    // The axis always spans every edition, so that a fact that starts late shows it.
    m_editions->setRange(FirstEdition - 0.5, LastEdition + 0.5);
    m_editions->setTickType(QValueAxis::TicksDynamic);
    m_editions->setTickAnchor(FirstEdition);
    m_editions->setTickInterval(5);
    m_editions->setLabelFormat(QStringLiteral("%d"));
    m_editions->setMinorTickCount(4);
    m_values->setLabelFormat(QStringLiteral("%g"));
    // The window's font, not the chart theme's.
    QFont title = font();
    title.setBold(true);
    plot->setTitleFont(title);
    for (QValueAxis* axis : {m_editions, m_values}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
        axis->setMinorGridLineVisible(false);
    }
    plot->addAxis(m_editions, Qt::AlignBottom);
    plot->addAxis(m_values, Qt::AlignLeft);
    m_points->setMarkerSize(8);
    m_points->setBorderColor(Qt::transparent);
    AddSeries(m_points);
    // Queued: a point marked in answer would remake the marker items while one of them
    // still handles its event.
    connect(
        m_points, &QScatterSeries::hovered, this,
        [this](const QPointF& point, bool over) {
            emit EditionHovered(over ? EditionAt(point) : 0);
        },
        Qt::QueuedConnection);
    connect(
        m_points, &QScatterSeries::clicked, this,
        [this](const QPointF& point) { emit EditionClicked(EditionAt(point)); },
        Qt::QueuedConnection);
    Recolour();
}

void FactChart::AddSeries(QXYSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(m_editions);
    series->attachAxis(m_values);
}

void FactChart::ClearSeries() {
    for (QLineSeries* line : m_lines) {
        chart()->removeSeries(line);
        delete line;
    }
    m_lines.clear();
    m_points->clear();
}

void FactChart::ShowSeries(const FactSeries& series, const QString& entity) {
    ClearSeries();
    double low = 0;
    double high = 0;
    bool first = true;
    for (const FactPoint& point : series.Points) {
        if (!point.Value)
            continue;
        low = first ? *point.Value : std::min(low, *point.Value);
        high = first ? *point.Value : std::max(high, *point.Value);
        first = false;
    }
    const AxisScale scale = ScaleFor(std::max(std::abs(low), std::abs(high)));

    // One line per run of editions that follow one another: a gap stays a gap.
    QLineSeries* line = nullptr;
    int previous = 0;
    for (const FactPoint& point : series.Points) {
        if (!point.Value) {
            line = nullptr;
            continue;
        }
        const QPointF at(point.Edition, *point.Value / scale.Divisor);
        m_points->append(at);
        if (!line || point.Edition != previous + 1) {
            line = new QLineSeries;
            m_lines.append(line);
        }
        line->append(at);
        previous = point.Edition;
    }
    // The lines go under the points, which take the pointer: a chart draws its series
    // in the order it got them.
    chart()->removeSeries(m_points);
    for (QLineSeries* run : m_lines)
        AddSeries(run);
    AddSeries(m_points);

    const double margin = high > low ? (high - low) * 0.05 : std::max(std::abs(high) * 0.1, 1.0);
    // A margin keeps the points off the frame, but takes no figure of a count below zero.
    const double bottom = low >= 0 ? std::max(low - margin, 0.0) : low - margin;
    m_values->setRange(bottom / scale.Divisor, (high + margin) / scale.Divisor);
    m_values->applyNiceNumbers();
    const QString unit =
        scale.Word.isEmpty() ? series.Of.Unit : series.Of.Unit + QStringLiteral(", ") + scale.Word;
    m_values->setTitleText(unit);
    chart()->setTitle(series.Of.Title + QStringLiteral(" of ") + entity);
    Recolour(); // the new lines
}

void FactChart::MarkEdition(int edition) {
    m_points->deselectAllPoints();
    const QList<QPointF> points = m_points->points();
    for (int index = 0; index < points.size(); ++index) {
        if (EditionAt(points[index]) == edition)
            m_points->selectPoint(index);
    }
}

QPoint FactChart::PointOf(int edition) const {
    for (const QPointF& point : m_points->points()) {
        if (EditionAt(point) == edition)
            return mapFromScene(chart()->mapToPosition(point, m_points));
    }
    return {};
}

void FactChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Recolour();
}

void FactChart::Recolour() {
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Text);
    const QColor grid = colours.color(QPalette::Mid);
    const QColor accent = colours.color(QPalette::Highlight);
    QChart* plot = chart();
    plot->setBackgroundBrush(colours.brush(QPalette::Base));
    plot->setBackgroundPen(Qt::NoPen);
    plot->setPlotAreaBackgroundVisible(false);
    plot->setTitleBrush(text);
    setBackgroundBrush(colours.brush(QPalette::Base));
    for (QValueAxis* axis : {m_editions, m_values}) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
    }
    m_points->setColor(accent);
    m_points->setSelectedColor(colours.color(QPalette::Text));
    for (QLineSeries* line : m_lines) {
        QPen pen(accent);
        pen.setWidthF(2);
        line->setPen(pen);
    }
}

} // namespace years
