// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace years {

// One fact over the editions: a point per edition that gives a figure, joined by a line
// where the editions follow one another, the unit on the value axis. Its colours are the
// palette's, so that it reads under a dark one as under a light one.
class FactChart : public QChartView {
    Q_OBJECT
public:
    explicit FactChart(QWidget* parent = nullptr);

    // Shows series, titled "Population of France" for entity "France".
    void ShowSeries(const FactSeries& series, const QString& entity);
    // Marks the point of an edition; none for an edition without a figure.
    void MarkEdition(int edition);

    // The point of an edition on the widget, or a null point where it has none.
    QPoint PointOf(int edition) const;

signals:
    // The pointer is over the point of an edition, or has left it (0).
    void EditionHovered(int edition);
    void EditionClicked(int edition);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Recolour();
    void AddSeries(QXYSeries* series);
    void ClearSeries();

    QValueAxis* m_editions;
    QValueAxis* m_values;
    QScatterSeries* m_points;
    QList<QLineSeries*> m_lines;
};

} // namespace years
