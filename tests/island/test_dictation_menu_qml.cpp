// The microphone button's language menu as drawn: the automatic entry and
// quick choices, "Other languages" with the languages that have a model and
// the user's languages named as having none; a click sets the engine's
// language and is kept. Picture under artifacts/island/.

#include "dictation/dictation_engine.h"
#include "dictation/fake_speech_backend.h"
#include "island/island_kit.h"

#include "platform/memory_settings_store.h"
#include "support/quick_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct MenuHost
{
    // Members are destroyed in reverse order. The engine holds pointers to the backend, audio and
    // settings, and the menu in the view holds one to the engine, so each user has to be declared
    // after what it uses.
    ScriptedSpeechBackend backend;
    FakeAudioInput audio;
    MemorySettingsStore settings;
    std::unique_ptr<DictationEngine> engine;
    QQuickView view;
    QTemporaryDir qmlDir;

    // Builds the engine, shows the menu in a real window and returns it, or null when the QML has
    // no root object. Load errors are reported as failures first, so the caller's check on null
    // comes with its cause.
    QObject *load()
    {
        // Two languages have a model, while the user's list names English and German. German is
        // therefore the language that must be listed as having none, and French the one found only
        // under the other languages.
        backend.add("en-US");
        backend.add("fr-FR");
        DictationEngine::Dependencies d;
        d.backend = &backend;
        d.audio = &audio;
        d.settings = &settings;
        d.preferredLanguages = [] { return QStringList{"en-US", "de-DE"}; };
        // Left empty so that the languages of the machine running the test can't change the
        // expected entries.
        d.keyboardLanguages = [] { return QStringList{}; };
        d.systemLanguages = [] { return QStringList{}; };
        engine = std::make_unique<DictationEngine>(d);

        registerIslandTypes(view.engine());
        view.setColor(Qt::black);
        const QString file = qmlDir.filePath("Host.qml");
        // The small host item exists to give the menu a parent with a size and an alias through
        // which C++ can reach it.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("import QtQuick\nimport Pebblo.Island\n"
                  "Item { width: 420; height: 260; property alias menu: m\n"
                  "  DictationLanguageMenu { id: m } }\n");
        // Closing writes the buffered text out; the view reads the file on the next line.
        out.close();
        view.setSource(QUrl::fromLocalFile(file));
        for (const auto &e : view.errors())
            ADD_FAILURE() << e.toString().toStdString();
        if (!view.rootObject())
            return nullptr;
        QObject *menu = view.rootObject()->property("menu").value<QObject *>();
        menu->setProperty("dictation", QVariant::fromValue(engine.get()));
        view.resize(420, 260);
        view.show();
        // Clicks and pictures need a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return menu;
    }
    // Turns a menu into comparable text: " *" marks a checked entry and " (off)" a disabled one,
    // in that order if both hold. Positions without an item are skipped.
    QStringList entries(QObject *menu)
    {
        QStringList out;
        const int n = menu->property("count").toInt();
        for (int i = 0; i < n; ++i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            if (!item)
                continue;
            QString text = item->property("text").toString();
            if (item->property("checked").toBool())
                text += " *";
            if (!item->isEnabled())
                text += " (off)";
            out << text;
        }
        return out;
    }
    // Looks an entry up by object name, which does not depend on the shown language. Gives null
    // when there is none, and click needs a real item.
    QQuickItem *entry(QObject *menu, const QString &name)
    {
        const int n = menu->property("count").toInt();
        for (int i = 0; i < n; ++i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            if (item && item->objectName() == name)
                return item;
        }
        return nullptr;
    }
    void click(QQuickItem *item)
    {
        // The centre is mapped to scene coordinates because the event is sent to the window, not
        // to the item.
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
};

TEST(DictationMenuQml, ListsWhatTheRecogniserHasAndKeepsTheChoice)
{
    MenuHost h;
    QObject *menu = h.load();
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "open");
    // Opening and closing go through the event loop, so the pauses in this test let the menu
    // settle before it is read or clicked.
    QTest::qWait(100);
    // Automatic is checked and names English, the user's first language, for which there is a
    // model. The heading is disabled so that it can't be chosen.
    EXPECT_EQ(h.entries(menu), (QStringList{"Dictation language (off)", "Automatic (English (United States)) *",
                                           "English (United States)", "Other languages"}));
    QDir().mkpath(PEBBLO_BINARY_DIR "/artifacts/island");
    h.view.grabWindow().save(PEBBLO_BINARY_DIR "/artifacts/island/dictation_menu.png");

    QObject *others = menu->findChild<QObject *>("otherLanguagesMenu");
    ASSERT_TRUE(others);
    // The languages with a model come first. German is listed too, but disabled, so the user sees
    // why it can't be picked.
    EXPECT_EQ(h.entries(others), (QStringList{"English (United States)", "French (France)",
                                             "German (Germany): no speech model on this computer (off)"}));

    // A language from the submenu: kept, and listed after the automatic ones next time.
    QQuickItem *french = h.entry(others, "other_fr-FR");
    ASSERT_TRUE(french);
    QMetaObject::invokeMethod(others, "open");
    QTest::qWait(100);
    h.click(french);
    QTest::qWait(50);
    // The engine takes the choice at once, and the settings store must hold it as well, or it
    // would be lost with the engine.
    EXPECT_EQ(h.engine->language(), "fr-FR");
    EXPECT_EQ(h.settings.textValue("dictationLanguage"), QString("fr-FR"));
    QMetaObject::invokeMethod(menu, "close");
    QTest::qWait(50);
    QMetaObject::invokeMethod(menu, "open");
    QTest::qWait(100);
    // The check mark has moved to French, while the automatic entry still names the language it
    // would pick.
    EXPECT_EQ(h.entries(menu), (QStringList{"Dictation language (off)", "Automatic (English (United States))",
                                           "English (United States)", "French (France) *", "Other languages"}));
    h.view.grabWindow().save(PEBBLO_BINARY_DIR "/artifacts/island/dictation_menu_french.png");
    // No label is cut.
    for (QObject *m : {menu, others}) {
        const int n = m->property("count").toInt();
        for (int i = 0; i < n; ++i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(m, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            ASSERT_TRUE(item);
            // The implicit width is the room an entry asks for. More than its actual width would
            // mean a cut label; half a pixel is allowed for rounding.
            EXPECT_LE(item->implicitWidth(), item->width() + 0.5) << item->property("text").toString().toStdString();
        }
    }

    // Choosing the automatic entry stores the word "auto" as the language, not the language it
    // currently stands for.
    h.click(h.entry(menu, "quick_auto"));
    QTest::qWait(50);
    EXPECT_EQ(h.engine->language(), "auto");
}

} // namespace
