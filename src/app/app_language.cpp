/*
 * Turns a chosen language, or the system's locale variables when none is chosen, into one of the
 * translation tables and a locale for formats. The two are worked out apart: several regions share
 * a table, while the locale can keep the system's region. The install step loads the table, then
 * sets the default locale and the layout direction, so it needs the application object to exist.
 */
#include "app/app_language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

namespace {

QString fromEnvironment(const std::function<QString(const char *)> &environment, const char *name)
{
    return environment ? environment(name) : qEnvironmentVariable(name);
}

// "es_MX.UTF-8@euro" → "es_MX"; "zh-Hans" → "zh_Hans".
QString bare(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

// The table of a locale name, or empty when none speaks it.
QString tableOf(const QString &name)
{
    const QString n = bare(name);
    // "C.UTF-8" has already been cut to "C" here, so it counts as naming no language.
    if (n.isEmpty() || n == QLatin1String("C") || n == QLatin1String("POSIX"))
        return {};
    // Lower case, so that "ES" finds "es" too.
    const QString language = n.section(QLatin1Char('_'), 0, 0).toLower();
    // Only the simplified Chinese table: traditional script asks for none.
    if (language == QLatin1String("zh")) {
        const QString rest = n.section(QLatin1Char('_'), 1).toLower();
        if (rest.contains(QLatin1String("hant")) || rest == QLatin1String("tw") || rest == QLatin1String("hk")
            || rest == QLatin1String("mo"))
            return {};
        // Every other Chinese name lands here, such as plain "zh" or "zh_SG".
        return QStringLiteral("zh_CN");
    }
    // Needs its own case, since the list holds "pt_BR" and not the bare language; "pt_PT" gets
    // this table as well.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (AppLanguage::tables().contains(language))
        return language;
    return {};
}

// The first system locale name that a table speaks.
QString systemName(const std::function<QString(const char *)> &environment)
{
    const QStringList languages =
        fromEnvironment(environment, "LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Entries without a table are passed over: "de:fr_CA" yields "fr_CA".
    for (const QString &l : languages)
        if (!tableOf(l).isEmpty())
            return bare(l);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = fromEnvironment(environment, name);
        if (value.isEmpty())
            continue;
        // The first one set decides, as it does for every other program.
        return tableOf(value).isEmpty() ? QString() : bare(value);
    }
    return {};
}

} // namespace

const QStringList &AppLanguage::tables()
{
    static const QStringList list = {
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("zh_CN"), QStringLiteral("hi"),
        QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("bn"),    QStringLiteral("pt_BR"),
        QStringLiteral("ru"), QStringLiteral("id"),
    };
    return list;
}

QString AppLanguage::tableFor(const QString &chosen, const std::function<QString(const char *)> &environment)
{
    const QString table = tableOf(chosen.isEmpty() ? systemName(environment) : chosen);
    return table.isEmpty() ? QStringLiteral("en") : table;
}

QLocale AppLanguage::localeFor(const QString &chosen, const std::function<QString(const char *)> &environment)
{
    const QString table = tableFor(chosen, environment);
    if (chosen.isEmpty()) {
        const QString system = systemName(environment);
        // Keeps the region: "es_MX" uses the "es" table but Mexican formats. A bare "es" has no
        // region and goes on to the defaults below, which give Spain.
        if (!system.isEmpty() && system.contains(QLatin1Char('_')))
            return QLocale(system);
    }
    if (table == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (table == QLatin1String("es"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale(table);
}

QString AppLanguage::install(const QString &chosen)
{
    const QString table = tableFor(chosen);
    auto *translator = new QTranslator(QCoreApplication::instance());
    // If loading fails the translator is deleted and the source texts stay, yet the locale is
    // still set and the table's name still returned.
    if (translator->load(QStringLiteral(":/i18n/pebblo_") + table))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    const QLocale locale = localeFor(chosen);
    QLocale::setDefault(locale);
    // Layout direction belongs to GUI applications, so a plain QCoreApplication skips it. Arabic
    // turns it right to left.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());
    return table;
}

QString AppLanguage::webName(const QString &table)
{
    QString name = table;
    // Web language tags use a hyphen: "pt_BR" becomes "pt-BR".
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name;
}
