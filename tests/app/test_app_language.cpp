// The interface language: which table a choice and the system's variables
// pick, and what installing it changes.

#include "app/app_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>

namespace {

// Turns a map into the variable lookup that the language functions take. A name missing from the
// map gives a null string, so each case sees just the variables it lists and not those of the
// machine running the test.
std::function<QString(const char *)> env(const QMap<QString, QString> &vars)
{
    // The map is captured by value because callers pass temporaries such as env({{"LANG",
    // "C.UTF-8"}}), which are gone before the lookup is called.
    return [vars](const char *name) { return vars.value(QString::fromLatin1(name)); };
}

} // namespace

TEST(AppLanguage, AChoiceFromTheLanguageBoxPicksItsTable)
{
    // The system speaks Spanish in every case here, so the unknown code tlh giving "en" shows that
    // a stored choice, even an unknown one, keeps the system's variables out of the decision.
    const auto none = env({{"LANG", "es_ES.UTF-8"}});
    const std::pair<const char *, const char *> cases[] = {
        {"en", "en"}, {"es", "es"},       {"zh-Hans", "zh_CN"}, {"hi", "hi"}, {"ar", "ar"}, {"fr", "fr"},
        {"bn", "bn"}, {"pt-BR", "pt_BR"}, {"ru", "ru"},         {"id", "id"},
        // A code the box never stores (an old or hand-edited setting): English.
        {"tlh", "en"},
    };
    for (const auto &[chosen, table] : cases)
        EXPECT_EQ(AppLanguage::tableFor(QString::fromLatin1(chosen), none), QString::fromLatin1(table)) << chosen;
}

TEST(AppLanguage, SystemFollowsLanguageThenTheLocaleVariablesThenEnglish)
{
    struct Case
    {
        QMap<QString, QString> vars;
        const char *table;
    };
    // The rows fix the order of precedence: LC_MESSAGES beats LANG, and LC_ALL beats LC_MESSAGES.
    // Portuguese matches by language alone, so pt_PT gets pt_BR, while zh_TW does not get the
    // zh_CN table and ends in English. Encoding and modifier suffixes such as .UTF-8@latin do not
    // matter.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "es_MX.UTF-8"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "pt_PT.UTF-8"}}, "pt_BR"},
        // LANGUAGE's list comes first, its first entry we have wins.
        {{{"LANGUAGE", "de:ar:fr"}, {"LANG", "es_ES.UTF-8"}}, "ar"},
        {{{"LANGUAGE", "de"}, {"LANG", "bn_IN.UTF-8"}}, "bn"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {{{"LANG", "zh_TW.UTF-8"}}, "en"},
        {{{"LANG", "hi_IN"}}, "hi"},
        {{{"LANG", "id_ID.UTF-8@latin"}}, "id"},
    };
    // An empty choice means follow the system. QMap lists keys and values in the same key order,
    // so the two lists in the message pair up.
    for (const Case &c : cases)
        EXPECT_EQ(AppLanguage::tableFor(QString(), env(c.vars)), QString::fromLatin1(c.table)) << c.vars.keys().join(',').toStdString() << " " << c.vars.values().join(',').toStdString();
}

TEST(AppLanguage, DatesAndNumbersFollowTheChosenLanguage)
{
    EXPECT_EQ(AppLanguage::localeFor(QStringLiteral("es"), env({})).language(), QLocale::Spanish);
    EXPECT_EQ(AppLanguage::localeFor(QStringLiteral("ar"), env({})).textDirection(), Qt::RightToLeft);
    EXPECT_EQ(AppLanguage::localeFor(QStringLiteral("zh-Hans"), env({})).language(), QLocale::Chinese);
    // The system's own country when it speaks the language.
    const QLocale mexico = AppLanguage::localeFor(QString(), env({{"LANG", "es_MX.UTF-8"}}));
    EXPECT_EQ(mexico.language(), QLocale::Spanish);
    EXPECT_EQ(mexico.territory(), QLocale::Mexico);
    // C names no language, so the locale falls back to English just as the table does.
    EXPECT_EQ(AppLanguage::localeFor(QString(), env({{"LANG", "C.UTF-8"}})).language(), QLocale::English);
}

TEST(AppLanguage, InstallingATableTranslatesTheProgramsTextsAndSetsItsLocale)
{
    // A default-constructed QLocale copies the current default, which install() replaces for the
    // whole process; the last line puts it back for later tests.
    const QLocale before;
    EXPECT_EQ(AppLanguage::install(QStringLiteral("es")), QStringLiteral("es"));
    EXPECT_EQ(QCoreApplication::translate("Island", "Drop your files here"), QStringLiteral("Suelta aquí tus archivos"));
    EXPECT_EQ(QCoreApplication::translate("Settings", "settings.window.title"), QStringLiteral("Ajustes de Pebblo"));
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    // The decimal comma comes from the Spanish default locale, and Spanish leaves a four-digit
    // number ungrouped.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234,5"));
    // The table installed last answers first: English over the Spanish.
    EXPECT_EQ(AppLanguage::install(QStringLiteral("en")), QStringLiteral("en"));
    // Source texts are a mix of English, Spanish and bare keys, so English needs a table of its
    // own instead of falling through to the source text.
    EXPECT_EQ(QCoreApplication::translate("Island", "Abrir Tasks"), QStringLiteral("Open Tasks"));
    EXPECT_EQ(QCoreApplication::translate("Settings", "settings.window.title"), QStringLiteral("Pebblo Settings"));
    // A text no table has shows as it is.
    EXPECT_EQ(QCoreApplication::translate("Island", "no such text"), QStringLiteral("no such text"));
    QLocale::setDefault(before);
}

TEST(AppLanguage, WebEngineNamesUseDashes)
{
    EXPECT_EQ(AppLanguage::webName(QStringLiteral("pt_BR")), QStringLiteral("pt-BR"));
    EXPECT_EQ(AppLanguage::webName(QStringLiteral("es")), QStringLiteral("es"));
}
