// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/FactChart.h"

#include "years/ReadableColour.h"
#include "years/ValueText.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace years {

namespace {

int EditionAt(const QPointF& point) {
    return static_cast<int>(std::lround(point.x()));
}

} // namespace

// With a chart of its own from the start: setChart() would release the view's first
// one without deleting it.
FactChart::FactChart(QWidget* parent)
    : QChartView(new QChart, parent)
    , m_editions(new QValueAxis)
    , m_values(new QValueAxis) {
    setRenderHint(QPainter::Antialiasing);
    QChart* plot = chart();
    plot->legend()->hide();
    plot->legend()->setAlignment(Qt::AlignBottom);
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
    plot->legend()->setFont(font());
    for (QValueAxis* axis : {m_editions, m_values}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
        axis->setMinorGridLineVisible(false);
    }
    plot->addAxis(m_editions, Qt::AlignBottom);
    plot->addAxis(m_values, Qt::AlignLeft);
    Recolour();
}

void FactChart::AddSeries(QXYSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(m_editions);
    series->attachAxis(m_values);
}

void FactChart::Clear() {
    chart()->removeAllSeries(); // and deletes them
    m_lines.clear();
}

void FactChart::AddLine(const EntitySeries& entity, double divisor) {
    const int line = static_cast<int>(m_lines.size());
    Line added{new QScatterSeries, {}, entity.Colour};
    added.Points->setName(entity.Name);
    added.Points->setMarkerSize(8);
    added.Points->setBorderColor(Qt::transparent);
    // One run per stretch of editions that follow one another with the same coverage: a
    // gap stays a gap, and no line joins figures of different areas.
    QLineSeries* run = nullptr;
    int previous = 0;
    for (const FactPoint& point : entity.Series.Points) {
        if (!point.Value) {
            run = nullptr;
            continue;
        }
        const QPointF at(point.Edition, *point.Value / divisor);
        added.Points->append(at);
        if (!run || point.Edition != previous + 1 || !point.Covers.isEmpty()) {
            run = new QLineSeries;
            added.Runs.append(run);
        }
        run->append(at);
        previous = point.Edition;
    }
    // Queued: a point marked in answer would remake the marker items while one of them
    // still handles its event.
    connect(
        added.Points, &QScatterSeries::hovered, this,
        [this, line](const QPointF& point, bool over) {
            emit PointHovered(line, over ? EditionAt(point) : 0);
        },
        Qt::QueuedConnection);
    connect(
        added.Points, &QScatterSeries::clicked, this,
        [this, line](const QPointF& point) { emit PointClicked(line, EditionAt(point)); },
        Qt::QueuedConnection);
    m_lines.append(added);
}

void FactChart::ShowLines(const QList<EntitySeries>& lines) {
    Clear();
    double low = 0;
    double high = 0;
    bool first = true;
    for (const EntitySeries& entity : lines) {
        for (const FactPoint& point : entity.Series.Points) {
            if (!point.Value)
                continue;
            low = first ? *point.Value : std::min(low, *point.Value);
            high = first ? *point.Value : std::max(high, *point.Value);
            first = false;
        }
    }
    const AxisScale scale = ScaleFor(std::max(std::abs(low), std::abs(high)));
    for (const EntitySeries& entity : lines)
        AddLine(entity, scale.Divisor);
    // The lines go under the points, which take the pointer: a chart draws its series
    // in the order it got them. Only the points stand in the legend.
    for (const Line& line : m_lines) {
        for (QLineSeries* run : line.Runs)
            AddSeries(run);
    }
    for (const Line& line : m_lines)
        AddSeries(line.Points);
    for (const Line& line : m_lines) {
        for (QLineSeries* run : line.Runs) {
            for (QLegendMarker* marker : chart()->legend()->markers(run))
                marker->setVisible(false);
        }
    }
    chart()->legend()->setVisible(lines.size() > 1);

    const double margin = high > low ? (high - low) * 0.05 : std::max(std::abs(high) * 0.1, 1.0);
    // A margin keeps the points off the frame, but takes no figure of a count below zero.
    const double bottom = low >= 0 ? std::max(low - margin, 0.0) : low - margin;
    m_values->setRange(bottom / scale.Divisor, (high + margin) / scale.Divisor);
    m_values->applyNiceNumbers();
    const Fact& fact = lines.isEmpty() ? Fact() : lines.first().Series.Of;
    m_values->setTitleText(scale.Word.isEmpty() ? fact.Unit
                                                : fact.Unit + QStringLiteral(", ") + scale.Word);
    chart()->setTitle(lines.size() == 1 ? fact.Title + QStringLiteral(" of ") + lines.first().Name
                                        : fact.Title);
    Recolour(); // the new lines
}

void FactChart::MarkEdition(int edition) {
    if (m_lines.isEmpty())
        return;
    QScatterSeries* points = m_lines.first().Points;
    points->deselectAllPoints();
    const QList<QPointF> shown = points->points();
    for (int index = 0; index < shown.size(); ++index) {
        if (EditionAt(shown[index]) == edition)
            points->selectPoint(index);
    }
}

QPoint FactChart::PointOf(int edition, int line) const {
    if (line < 0 || line >= m_lines.size())
        return {};
    QScatterSeries* points = m_lines[line].Points;
    for (const QPointF& point : points->points()) {
        if (EditionAt(point) == edition)
            return mapFromScene(chart()->mapToPosition(point, points));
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
    const QColor base = colours.color(QPalette::Base);
    QChart* plot = chart();
    plot->setBackgroundBrush(colours.brush(QPalette::Base));
    plot->setBackgroundPen(Qt::NoPen);
    plot->setPlotAreaBackgroundVisible(false);
    plot->setTitleBrush(text);
    plot->legend()->setLabelColor(text);
    setBackgroundBrush(colours.brush(QPalette::Base));
    for (QValueAxis* axis : {m_editions, m_values}) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
    }
    for (const Line& line : m_lines) {
        const QColor colour = line.Colour.isValid() ? ReadableOn(line.Colour, base)
                                                    : colours.color(QPalette::Highlight);
        line.Points->setColor(colour);
        line.Points->setSelectedColor(text);
        for (QLineSeries* run : line.Runs) {
            QPen pen(colour);
            pen.setWidthF(2);
            run->setPen(pen);
        }
    }
}

} // namespace years
