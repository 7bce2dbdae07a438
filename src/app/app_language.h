#pragma once

#include <QLocale>
#include <QString>
#include <functional>

class QCoreApplication;
class QTranslator;

// The interface language: which string table the program shows, chosen in
// General → Language (a code, or empty for the system's choice).
class AppLanguage
{
public:
    AppLanguage() = delete;

    // The string tables the program carries, by file suffix.
    static const QStringList &tables();
    // The table for a chosen code ("es", "zh-Hans", "pt-BR"...); for the empty
    // code the first usable entry of LANGUAGE, LC_ALL, LC_MESSAGES, LANG;
    // English when none matches.
    static QString tableFor(const QString &chosen,
                            const std::function<QString(const char *)> &environment = {});
    // The locale dates, times and numbers follow for that choice: the
    // system's own (es_MX) when it speaks the table's language.
    static QLocale localeFor(const QString &chosen,
                             const std::function<QString(const char *)> &environment = {});
    // Installs the chosen table, the default locale and the layout direction;
    // before any window is made. Returns the table's suffix.
    static QString install(const QString &chosen);
    // Chromium's name of the table's language, for the web engine's --lang.
    static QString webName(const QString &table);
};
