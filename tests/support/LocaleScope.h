// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <clocale>
#include <string>

// Runs the rest of a test under locale, as a program that a user starts in it (LC_ALL
// set, the C library's locale taken from the environment); the locale before comes back
// at its end.
class LocaleScope {
public:
    explicit LocaleScope(const char* locale)
        : m_hadLcAll(qEnvironmentVariableIsSet("LC_ALL"))
        , m_lcAll(qgetenv("LC_ALL"))
        , m_before(std::setlocale(LC_ALL, nullptr)) {
        qputenv("LC_ALL", locale);
        m_set = std::setlocale(LC_ALL, "") != nullptr;
    }
    ~LocaleScope() {
        if (m_hadLcAll)
            qputenv("LC_ALL", m_lcAll);
        else
            qunsetenv("LC_ALL");
        std::setlocale(LC_ALL, m_before.c_str());
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // Whether the system has the locale (tools/install-deps.sh --tests makes it).
    bool Set() const { return m_set; }

private:
    bool m_hadLcAll;
    QByteArray m_lcAll;
    std::string m_before;
    bool m_set = false;
};
