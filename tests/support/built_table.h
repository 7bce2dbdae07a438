#pragma once

// One of the string tables the build compiles, installed for a test's scope
// as the program installs its chosen one. The test's target depends on
// pebblo_app_lrelease.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

class BuiltTable
{
public:
    // The table of that suffix ("es", "ru"...), with its language's locale
    // for numbers and dates.
    explicit BuiltTable(const QString &language) : m_locale(QLocale())
    {
        m_loaded = m_translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
        QLocale::setDefault(QLocale(language));
    }
    ~BuiltTable()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_locale);
    }
    BuiltTable(const BuiltTable &) = delete;
    BuiltTable &operator=(const BuiltTable &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    QLocale m_locale;
    bool m_loaded = false;
};
