// Where the dictation's languages come from: the keyboard layouts' languages
// (from xkb-data's registry) and the menu built over the engine.

#include "dictation/dictation_engine.h"
#include "dictation/dictation_language_menu.h"
#include "dictation/fake_speech_backend.h"

#include "platform/keyboard_languages.h"
#include "platform/memory_settings_store.h"

#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QTemporaryDir>

namespace {

}

// GoogleTest finds this by argument-dependent lookup, so it must stand in QString's own global
// namespace and not in the anonymous one. It makes failed comparisons show readable text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

TEST(KeyboardLanguages, LayoutsMapToTheirLanguageAndCountry)
{
    const QString registry = "/usr/share/X11/xkb/rules/evdev.xml";
    ASSERT_TRUE(QFile::exists(registry)) << "xkb-data is not installed";
    // A variant in parentheses is ignored and an unknown layout is dropped without leaving a gap.
    // latam covers several countries but yields a single tag.
    EXPECT_EQ(keyboardLayoutLanguages({"us", "de(nodeadkeys)", "nosuchlayout", "fr", "latam"}, registry),
              (QStringList{"en-US", "de-DE", "fr-FR", "es-AR"}));
    EXPECT_TRUE(keyboardLayoutLanguages({"us"}, "/nonexistent/evdev.xml").isEmpty());
}

TEST(KeyboardLanguages, AVariantsLanguageDoesNotStandForItsLayout)
{
    // A layout's own language, not the first one any of its variants lists.
    QTemporaryDir dir;
    QFile f(dir.filePath("evdev.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The ca layout lists fra itself and eng only inside a variant, so a search through the whole
    // layout element could pick up the wrong one. The three-letter code comes out as two letters,
    // fr. The xx layout has no language and must give no entry.
    f.write(R"(<xkbConfigRegistry><layoutList>
      <layout><configItem><name>ca</name><countryList><iso3166Id>CA</iso3166Id></countryList>
        <languageList><iso639Id>fra</iso639Id></languageList></configItem>
        <variantList><variant><configItem><name>eng</name>
          <languageList><iso639Id>eng</iso639Id></languageList></configItem></variant></variantList>
      </layout>
      <layout><configItem><name>xx</name></configItem></layout>
    </layoutList></xkbConfigRegistry>)");
    // Flushes the buffered text to disk before the file is opened again by name.
    f.close();
    EXPECT_EQ(keyboardLayoutLanguages({"ca", "xx"}, f.fileName()), QStringList{"fr-CA"});
}

TEST(KeyboardLanguages, TheXServersLayoutsInTheirOrder)
{
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty());
    // The variants pair up with the layouts by position; the trailing comma gives us an empty one.
    ASSERT_EQ(x.run("setxkbmap", {"-layout", "de,us", "-variant", "nodeadkeys,"}), 0);
    // The environment belongs to the whole process, so the old value is kept and put back for the
    // tests that follow.
    const QByteArray old = qgetenv("DISPLAY");
    qputenv("DISPLAY", x.display().toUtf8());
    const QStringList languages = x11KeyboardLanguages();
    // Without a display the lookup must give an empty list rather than fail.
    qunsetenv("DISPLAY");
    const QStringList none = x11KeyboardLanguages();
    if (!old.isEmpty())
        qputenv("DISPLAY", old);
    EXPECT_EQ(languages, (QStringList{"de-DE", "en-US"}));
    EXPECT_TRUE(none.isEmpty());
}

struct MenuFixture
{
    ScriptedSpeechBackend backend;
    FakeAudioInput audio;
    MemorySettingsStore settings;
    QStringList preferred{"en-US", "de-DE", "es-ES"};
    std::unique_ptr<DictationEngine> engine;
    // Declared after the engine, so it goes first on destruction and its pointer to the engine
    // does not outlive it.
    DictationLanguageMenu menu;

    void make()
    {
        // No scheduler is set here: the tests with this fixture start and stop the engine but do
        // not call finish().
        DictationEngine::Dependencies d;
        d.backend = &backend;
        d.audio = &audio;
        d.settings = &settings;
        d.authorize = [](std::function<void(bool)> answer) { answer(true); };
        d.preferredLanguages = [this] { return preferred; };
        d.keyboardLanguages = [] { return QStringList{}; };
        d.systemLanguages = [] { return QStringList{}; };
        d.currentRegion = [] { return QString("US"); };
        engine = std::make_unique<DictationEngine>(d);
        menu.setDictation(engine.get());
    }
    // Flattens menu entries for comparison: the value, with "*" added when checked, as in "auto*".
    QStringList values(const QVariantList &entries)
    {
        QStringList out;
        for (const QVariant &e : entries)
            out << e.toMap().value("value").toString() + (e.toMap().value("checked").toBool() ? "*" : "");
        return out;
    }
};

TEST(DictationLanguageMenu, QuickChoicesAppendOnlyAForeignChoice)
{
    const QStringList automatic{"en-US", "de-DE"};
    EXPECT_EQ(DictationLanguageMenu::quickChoices("auto", automatic), automatic);
    EXPECT_EQ(DictationLanguageMenu::quickChoices("de-DE", automatic), automatic);
    // A choice outside the automatic languages goes to the end, so the others keep their places.
    // One already among them is not repeated.
    EXPECT_EQ(DictationLanguageMenu::quickChoices("fr-FR", automatic), (QStringList{"en-US", "de-DE", "fr-FR"}));
    EXPECT_EQ(DictationLanguageMenu::quickChoices("fr-FR", {}), QStringList{"fr-FR"});
}

TEST(DictationLanguageMenu, EntriesFollowTheChoiceAndTheInstalledModels)
{
    MenuFixture f;
    f.backend.add("en-US");
    f.backend.add("fr-FR");
    f.make();
    const QVariantList quick = f.menu.quickEntries();
    // fr-FR has a model but is not a preferred language, so it shows up only among the other
    // entries.
    EXPECT_EQ(f.values(quick), (QStringList{"auto*", "en-US"}));
    EXPECT_EQ(quick[0].toMap()["label"].toString(), "Automatic (English (United States))");
    EXPECT_EQ(f.values(f.menu.otherEntries()), (QStringList{"en-US", "fr-FR"}));
    // German and Spanish have no model: named, not offered.
    EXPECT_EQ(f.menu.unavailableLabels(), (QStringList{"German (Germany): no speech model on this computer",
                                                        "Spanish (Spain): no speech model on this computer"}));

    f.menu.choose("fr-FR");
    EXPECT_EQ(f.settings.textValue("dictationLanguage"), QString("fr-FR"));
    EXPECT_EQ(f.values(f.menu.quickEntries()), (QStringList{"auto", "en-US", "fr-FR*"}));
    EXPECT_EQ(f.values(f.menu.otherEntries()), (QStringList{"en-US", "fr-FR*"}));
    f.menu.choose("en-US");
    // fr-FR was in the quick list only as the current choice, so it leaves again with the next
    // one.
    EXPECT_EQ(f.values(f.menu.quickEntries()), (QStringList{"auto", "en-US*"}));
}

TEST(DictationLanguageMenu, NoAutomaticLocaleLeavesEmptyParentheses)
{
    MenuFixture f;
    f.make();
    EXPECT_EQ(f.menu.quickEntries()[0].toMap()["label"].toString(), "Automatic ()");
    EXPECT_TRUE(f.menu.otherEntries().isEmpty());
}

TEST(DictationLanguageMenu, AChoiceMadeWhileRecordingWaitsForTheNextStart)
{
    MenuFixture f;
    f.backend.add("en-US");
    f.backend.add("fr-FR");
    f.preferred = {"en-US"};
    f.make();
    f.engine->start("");
    ASSERT_TRUE(f.engine->isRecording());
    f.menu.choose("fr-FR");
    // The choice goes into the settings, while the candidates were fixed at start(). The running
    // dictation keeps en-US, and the next start reads fr-FR.
    EXPECT_EQ(f.engine->candidateLocales(), QStringList{"en-US"});
    f.engine->stop();
    f.engine->start("");
    EXPECT_EQ(f.engine->candidateLocales(), QStringList{"fr-FR"});
}

} // namespace
