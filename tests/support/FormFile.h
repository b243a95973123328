// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

// The windows' Designer forms in res/, read as files: for tests that drive a copy of the
// program from outside by the places of its controls, and for benchmarks that build the
// same window of plain widgets, neither of which may make the program's own widgets.

// A widget of a form: its class, its name, its place, and its other properties as the
// form writes their values ("true", "Qt::StrongFocus", "Capital:").
struct FormWidget {
    QString Class;
    QString Name;
    QRect Geometry;
    QHash<QString, QString> Properties;
};

// The widgets of res/<form>.ui: the window first, then its controls in the form's order;
// none where the form cannot be read.
inline QList<FormWidget> ReadForm(const QString& form) {
    QFile file(QStringLiteral(MUNDORA_SOURCE_DIR "/res/%1.ui").arg(form));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FormWidget> widgets;
    QXmlStreamReader xml(&file);
    // Properties belong to the widget last opened: a form's controls come after the
    // window's own properties.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("widget")) {
            widgets.append({xml.attributes().value(QLatin1String("class")).toString(),
                            xml.attributes().value(QLatin1String("name")).toString(),
                            {},
                            {}});
        } else if (xml.name() == QLatin1String("property") && !widgets.isEmpty()) {
            const QString property = xml.attributes().value(QLatin1String("name")).toString();
            FormWidget& widget = widgets.last();
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() != QLatin1String("rect")) {
                widget.Properties.insert(property, xml.readElementText());
                continue;
            }
            QRect rect;
            while (xml.readNextStartElement()) {
                const QString field = xml.name().toString();
                const int value = xml.readElementText().toInt();
                if (field == QLatin1String("x"))
                    rect.moveLeft(value);
                else if (field == QLatin1String("y"))
                    rect.moveTop(value);
                else if (field == QLatin1String("width"))
                    rect.setWidth(value);
                else if (field == QLatin1String("height"))
                    rect.setHeight(value);
            }
            if (property == QLatin1String("geometry"))
                widget.Geometry = rect;
        }
    }
    return widgets;
}

// Where the widget named name lies in its window (the window's own size for the form's
// name); an empty rectangle where the form has no such widget.
inline QRect FormGeometry(const QString& form, const QString& name) {
    for (const FormWidget& widget : ReadForm(form)) {
        if (widget.Name == name)
            return widget.Geometry;
    }
    return {};
}

// The client size of the window of that form.
inline QSize FormSize(const QString& form) {
    return FormGeometry(form, form).size();
}
