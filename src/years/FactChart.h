// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace years {

// One fact over the editions, for one entity or several side by side: a point per
// edition that gives a figure, joined by a line where the editions follow one another
// and the figure covers the same; the unit on the value axis, and a legend entry per
// entity where there are several. Its colours are the palette's, so that it reads
// under a dark one as under a light one.
class FactChart : public QChartView {
    Q_OBJECT
public:
    explicit FactChart(QWidget* parent = nullptr);

    // Shows each entity's series as its own line, the first in the palette's accent,
    // titled "Population of France" for one entity, "Population" for several.
    void ShowLines(const QList<EntitySeries>& lines);
    // Marks the point of an edition on the first line; none for an edition without one.
    void MarkEdition(int edition);

    // The point of an edition on a line, on the widget, or a null point where it has none.
    QPoint PointOf(int edition, int line = 0) const;

signals:
    // The pointer is over a line's point of an edition, or has left it (edition 0).
    void PointHovered(int line, int edition);
    void PointClicked(int line, int edition);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A line's series: its points, which take the pointer and stand in the legend, and
    // the runs of editions that join them.
    struct Line {
        QScatterSeries* Points;
        QList<QLineSeries*> Runs;
        QColor Colour;
    };

    void Recolour();
    void AddSeries(QXYSeries* series);
    void Clear();
    void AddLine(const EntitySeries& entity, double divisor);

    QValueAxis* m_editions;
    QValueAxis* m_values;
    QList<Line> m_lines;
};

} // namespace years
