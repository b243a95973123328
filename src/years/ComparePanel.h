// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/Context.h"
#include "years/EntityYears.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace years {

// The countries compared with the window's own: "Compare with..." adds one, found by
// any of its names, up to eight in all with the window's own; each has a colour of its
// own for its line. "Remove" or Delete takes the chosen one off the list again.
class ComparePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int MostShown = 8; // lines on the chart, the window's own among them

    struct Compared {
        EntityYears Years;
        QString Name;
        QColor Colour;
    };

    // ownCode: the window's own entity, which is not compared with itself.
    ComparePanel(EntityFinder finder, const QString& ownCode, QWidget* parent = nullptr);

    const QList<Compared>& Shown() const { return m_compared; }
    // Adds the entity; empty where it did, else why not.
    QString Add(const NamedEntity& entity);
    void Remove(int index);

signals:
    void Changed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Why the entity cannot be added; empty where it can.
    QString Refusal(const NamedEntity& entity) const;
    void AskForCountry();
    void RemoveChosen();
    void ShowList();

    const EntityFinder m_finder;
    const QString m_ownCode;
    QList<Compared> m_compared;
    QPushButton* m_add = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_remove = nullptr;
};

} // namespace years
