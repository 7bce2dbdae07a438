// The settings window driven as a person does, through the X server with
// xdotool: panes scrolled and switched, n8n fields typed and listed, the
// shortcuts read and their conflicts made, the language list opened.
#include "platform/http_client.h"
#include "platform/memory_secret_backend.h"
#include "platform/settings_store.h"
#include "platform/x11_hot_key_service.h"
#include "settings/settings_view.h"
#include "settings/settings_window.h"
#include "state/app_state.h"
#include "state/keychain_store.h"
#include "state/shortcut_action.h"
#include "state/shortcut_logic.h"

#include "support/fake_http_server.h"
#include "support/quick_items.h"
#include "support/window_pointer.h"
#include "support/wait_for.h"
#include "support/x_test_child.h"

#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QProcess>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// PEBBLO_BINARY_DIR has to expand to a string literal, since it is joined to the rest of the path
// at compile time. openSettings makes the folder before a test saves a grab into it; QImage::save
// does not create folders.
const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/settings");

// The pane's flickable, whose contentY is how far the pane is scrolled.
QObject *paneFlickable(QQuickWindow *window)
{
    // The flickable is the scroller's contentItem and is handed back as a plain QObject, since
    // callers only read contentY from it by name. Null means the window has no paneScroller, so
    // callers check before reading.
    QQuickItem *scroller = findNamed(window->contentItem(), QStringLiteral("paneScroller"));
    return scroller ? scroller->property("contentItem").value<QObject *>() : nullptr;
}

// Finds a row by the title it shows, so the caller passes the text through SettingsView::text
// first. Rows that exist but are not shown are passed over, and no match gives null.
QQuickItem *sidebarRow(QQuickWindow *window, const QString &title)
{
    QQuickItem *sidebar = findNamed(window->contentItem(), QStringLiteral("sidebar"));
    if (!sidebar)
        return nullptr;
    const auto hits = findAll(sidebar, [&](QQuickItem *i) { return i->property("title").toString() == title && shown(i); });
    return hits.isEmpty() ? nullptr : hits.first();
}

// Gives the text of the first direct child that has a text property at all. property() returns an
// invalid QVariant for a property that does not exist, so a child with an empty text still counts
// and ends the search. The item must not be null.
QString labelOf(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        if (child->property("text").isValid())
            return child->property("text").toString();
    return {};
}

// The window is one shared object, so each call replaces the dependencies of the call before, with
// empty ones if none are given. They are set before open(). The result may be null, which each
// caller asserts on.
QQuickWindow *openSettings(const QString &section, SettingsViewDependencies deps = {})
{
    SettingsWindow::shared().setDependencies(std::move(deps));
    SettingsWindow::shared().open(section);
    QQuickWindow *window = SettingsWindow::shared().window();
    // An exposed window may still be laying itself out, so 300 ms pass before positions are read
    // and clicked. An expired wait is not reported here; the window is returned all the same.
    if (window && QTest::qWaitForWindowExposed(window))
        QTest::qWait(300);
    QDir().mkpath(kArtifacts);
    return window;
}

TEST(SettingsWindowX11, ChildOpensEachPaneAtItsTop)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    QQuickWindow *window = openSettings(QStringLiteral("general"));
    ASSERT_TRUE(window);
    QObject *flick = paneFlickable(window);
    ASSERT_TRUE(flick);
    // Wheel steps are sent until the pane is 400 down, 40 at the most, so a pane that cannot
    // scroll ends the loop after about 2.4 s of waiting and fails the check below it.
    for (int i = 0; i < 40 && flick->property("contentY").toDouble() < 400; ++i) {
        wheel(window, true);
        QTest::qWait(60);
    }
    // Without a pane that really moved, finding the next one at 0 would prove nothing.
    ASSERT_GE(flick->property("contentY").toDouble(), 400) << "the general pane did not scroll";

    // To each of the other panes by its sidebar row, as a person does.
    for (const char *title : {"Integrations", "Shortcuts", "General"}) {
        SCOPED_TRACE(title);
        QQuickItem *row = sidebarRow(window, SettingsView::text(QString::fromLatin1(title)));
        ASSERT_TRUE(row) << "no sidebar row";
        // The section is read before the click and the wait is for it to differ, so every row must
        // lead to another section than the current one. The order keeps to that: the window starts
        // on general, and General comes last, when Shortcuts is open. General is then also a pane
        // that was left far down.
        const QString before = SettingsWindow::shared().view()->selectedSection();
        clickAt(window, row);
        ASSERT_TRUE(waitFor([&] { return SettingsWindow::shared().view()->selectedSection() != before; }, 15000));
        QTest::qWait(300);
        // Looked up again after the switch, so that the value read belongs to the pane now on show
        // and not to an item kept from the previous one.
        flick = paneFlickable(window);
        EXPECT_EQ(flick->property("contentY").toDouble(), 0.0);
        window->grabWindow().save(kArtifacts + QStringLiteral("/pane-top-%1.png").arg(QString::fromLatin1(title)));
        // Scrolled down again before the next switch.
        for (int i = 0; i < 40 && flick->property("contentY").toDouble() < 300; ++i) {
            wheel(window, true);
            QTest::qWait(60);
        }
        // At 300 or more, the next round starts from a scrolled pane again, so its check for 0 has
        // something to catch.
        ASSERT_GE(flick->property("contentY").toDouble(), 300);
    }
    window->close();
}

TEST(SettingsWindowX11, ChildListsN8nWorkflowsWithTheTypedKeyAndNeverWithoutIt)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    // The dependencies take plain pointers to these locals, so they are declared first and have to
    // live for as long as the window uses them.
    KeychainStore keychain(std::make_unique<MemorySecretBackend>());
    HttpClient http;
    FakeHttpServer n8n;
    // The reply gives Nightly build before Invoices, the reverse of the order expected from the
    // view below, so a list passed on unsorted would fail.
    n8n.route("/api/v1/workflows",
              FakeHttpReply::json(R"({"data":[{"name":"Nightly build"},{"name":"Invoices"}]})"));
    SettingsViewDependencies deps;
    deps.secrets = &keychain;
    deps.http = &http;
    QQuickWindow *window = openSettings(QStringLiteral("integrations"), std::move(deps));
    ASSERT_TRUE(window);

    // An ASSERT that fails returns from this lambda only, which is why it returns nothing; the
    // test body goes on to its next statement. The field must be empty beforehand, because the
    // typed text is added to what is there and the final wait wants an exact match.
    auto typeInto = [&](const QString &name, const QString &text) {
        QQuickItem *field = shownNamed(window, name);
        ASSERT_TRUE(field) << name.toStdString();
        ASSERT_TRUE(scrollIntoView(window, field));
        clickAt(window, field);
        // xdotool types into whatever holds the focus and knows nothing of the field, so the first
        // key may only go out once the click has given the field the focus.
        ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }, 15000)) << "the click did not reach " << name.toStdString();
        // The delay is in milliseconds between keys.
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
        ASSERT_TRUE(waitFor([&] { return field->property("text").toString() == text; }, 15000));
    };
    auto clickLoad = [&] {
        QQuickItem *load = shownNamed(window, QStringLiteral("n8nLoad"));
        ASSERT_TRUE(load);
        ASSERT_TRUE(scrollIntoView(window, load));
        clickAt(window, load);
    };
    SettingsView *view = SettingsWindow::shared().view();

    // The address alone: no request goes out, and the line says what is missing.
    typeInto(QStringLiteral("n8nUrl"), n8n.base());
    clickLoad();
    // The wait for the refusal comes first, because it shows that the click has been handled. Only
    // then does an empty request list mean that no request was made for it.
    ASSERT_TRUE(waitFor([&] { return view->statusMessage().startsWith(QStringLiteral("\u274C")); }, 15000));
    EXPECT_EQ(view->statusMessage(), QStringLiteral("\u274C Type the n8n URL and API key first."));
    EXPECT_TRUE(n8n.requests().isEmpty());

    // With the key typed and nothing saved, the list comes with that key.
    typeInto(QStringLiteral("n8nKey"), QStringLiteral("n8n_typed_key_7"));
    clickLoad();
    ASSERT_TRUE(waitFor([&] { return view->n8nWorkflows().size() == 2; }, 15000)) << view->statusMessage().toStdString();
    EXPECT_EQ(view->n8nWorkflows(), QStringList({QStringLiteral("Invoices"), QStringLiteral("Nightly build")}));
    // Keeps the loop below from passing by having nothing to look at.
    ASSERT_FALSE(n8n.requests().isEmpty());
    for (const auto &request : n8n.requests())
        EXPECT_EQ(request.headers.value("x-n8n-api-key"), "n8n_typed_key_7") << request.target.toStdString();
    // The key was only typed, so the store must still have no value for it after the list has
    // come.
    EXPECT_FALSE(keychain.get(QStringLiteral("n8n-api-key")).has_value()) << "listing is not saving";
    EXPECT_EQ(view->statusMessage(), QString()) << "the refusal stays after the list came";
    // The workflows show as the watch list's boxes.
    QTest::qWait(300);
    // Asking for a checked property picks the box itself and leaves out plain text items with the
    // same words, such as a label drawn inside the box. That makes a count of exactly one
    // meaningful.
    const auto boxes = findAll(window->contentItem(), [](QQuickItem *i) {
        return shown(i) && i->property("text").toString() == QStringLiteral("Nightly build") &&
               i->property("checked").isValid();
    });
    EXPECT_EQ(boxes.size(), 1);
    window->grabWindow().save(kArtifacts + QStringLiteral("/integrations-n8n-typed-list.png"));
    window->close();
}

// The twelve actions as the stored values stand, registered on the X server
// the way the program does: a combination already held fails.
class Registrar
{
public:
    // Registers at once, in the order of allCases, so the settings must already hold the wanted
    // shortcuts when a Registrar is made. If two enabled actions share keys, the earlier one gets
    // them and the later one lands in failed(). The store is kept by reference and must outlive
    // this object.
    explicit Registrar(SettingsStore &settings) : m_settings(settings)
    {
        for (ShortcutAction a : allCases<ShortcutAction>())
            reregister(a);
    }
    // Brings one action in line with the settings: its old registration is given up first, so that
    // it cannot clash with itself when the keys are unchanged, and its old failure is forgotten.
    // An action that is off stops there, neither registered nor failed. Other actions are not
    // tried again, so one that failed earlier stays failed until it is reregistered itself.
    void reregister(ShortcutAction action)
    {
        if (const auto it = m_refs.find(action); it != m_refs.end()) {
            m_service.unregisterHotKey(it->second);
            m_refs.erase(it);
        }
        m_failed.erase(action);
        if (!ShortcutLogic::isEnabled(action, m_settings))
            return;
        const ShortcutSpec key = ShortcutLogic::hotKey(action, m_settings);
        if (const auto ref = m_service.registerHotKey(key.keyCode, ShortcutLogic::carbonModifiers(key.nsFlags),
                                                      0x50424c4f, quint32(action)))
            m_refs[action] = *ref;
        else
            m_failed.insert(action);
    }
    std::set<ShortcutAction> failed() const { return m_failed; }

private:
    SettingsStore &m_settings;
    X11HotKeyService m_service;
    // Holds just the actions that are registered now. An action is never here and in m_failed at
    // once, since reregister clears both before it fills one.
    std::map<ShortcutAction, HotKeyService::Ref> m_refs;
    // Enabled actions whose latest registration was refused.
    std::set<ShortcutAction> m_failed;
};

// Rows are named after the action's raw value, for example shortcutRow_nextPill. The result is
// null while no such row is shown, so a caller may have to wait for it.
QQuickItem *shortcutRow(QQuickWindow *window, ShortcutAction action)
{
    return shownNamed(window, QStringLiteral("shortcutRow_") + rawValue(action));
}

TEST(SettingsWindowX11, ChildShowsLinuxKeyNamesAndNamesTheActionHoldingACombination)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    SettingsStore &settings = AppState::shared().settings();
    // The table below lists the defaults, so whatever the shared store holds is put back first.
    // This has to come before the Registrar, whose constructor reads the store.
    for (ShortcutAction a : allCases<ShortcutAction>())
        ShortcutLogic::resetToDefault(a, settings);
    Registrar registrar(settings);
    ASSERT_TRUE(registrar.failed().empty()) << "the defaults do not register on a bare X server";
    SettingsViewDependencies deps;
    // Both callbacks use the registrar by reference: a change in the pane goes through reregister,
    // and the pane's question about conflicts is answered from the same object's latest failures.
    deps.reregisterHotKey = [&](ShortcutAction a) { registrar.reregister(a); };
    deps.hotKeyConflicts = [&] { return registrar.failed(); };
    QQuickWindow *window = openSettings(QStringLiteral("shortcuts"), std::move(deps));
    ASSERT_TRUE(window);

    using A = ShortcutAction;
    // Labels are compared as whole strings, so the order of the modifiers counts too: Ctrl, Alt,
    // Shift, then the key, and Shift before Super.
    const std::pair<A, const char *> expected[] = {
        {A::toggleIsland, "Shift+Super+N"},  {A::openChat, "Ctrl+Alt+Space"},      {A::goToAlert, "Ctrl+Alt+A"},
        {A::jumpToTerminal, "Ctrl+Alt+T"},   {A::attachFrontWindow, "Ctrl+Alt+W"}, {A::nextPill, "Ctrl+Alt+]"},
        {A::prevPill, "Ctrl+Alt+["},         {A::muteToggle, "Ctrl+Alt+M"},        {A::desktopToggle, "Ctrl+Alt+D"},
        {A::wardrobeToggle, "Ctrl+Alt+G"},   {A::openPanorama, "Ctrl+Alt+Shift+]"}, {A::openCentro, "Ctrl+Alt+Shift+S"},
    };
    for (const auto &[action, keys] : expected) {
        QQuickItem *row = nullptr;
        // The predicate also stores the row it found, so the one that ended the wait is the one
        // checked below.
        ASSERT_TRUE(waitFor([&] { return (row = shortcutRow(window, action)) != nullptr; })) << rawValue(action).toStdString();
        QQuickItem *recorder = findNamed(row, QStringLiteral("shortcutRecorder"));
        ASSERT_TRUE(recorder);
        EXPECT_EQ(labelOf(recorder), QString::fromLatin1(keys)) << rawValue(action).toStdString();
        // The tag item is there in every row and only hidden when there is no conflict, so its
        // visibility is tested, not its presence.
        EXPECT_FALSE(findNamed(row, QStringLiteral("shortcutTag"))->isVisible()) << rawValue(action).toStdString();
    }
    // No macOS glyph anywhere in the pane, the island's and the tasks' keys included.
    QQuickItem *pane = findNamed(window->contentItem(), QStringLiteral("pane"));
    // Guards the search that follows, which starts from this item.
    ASSERT_TRUE(pane);
    for (QQuickItem *item : findAll(pane, [](QQuickItem *i) { return i->property("text").isValid(); })) {
        const QString text = item->property("text").toString();
        for (QChar glyph : {QChar(0x2318), QChar(0x2303), QChar(0x2325), QChar(0x21E7), QChar(0x21A9)})
            EXPECT_FALSE(text.contains(glyph)) << text.toStdString();
    }
    window->grabWindow().save(kArtifacts + QStringLiteral("/shortcuts-linux-names.png"));

    // Next pill off, Previous pill recorded on its keys, Next pill on again:
    // its keys are Previous pill's now, and the mark says so.
    auto toggle = [&](A action) {
        QQuickItem *box = findNamed(shortcutRow(window, action), QStringLiteral("shortcutSwitch"));
        ASSERT_TRUE(box);
        ASSERT_TRUE(scrollIntoView(window, box));
        const bool was = box->property("checked").toBool();
        clickAt(window, box);
        ASSERT_TRUE(waitFor([&] { return ShortcutLogic::isEnabled(action, settings) != was; }, 15000));
    };
    // Turning Next pill off makes the registrar let go of Ctrl+Alt+], so Previous pill can be
    // registered on it. With Next pill still on, Previous pill would be the one refused.
    toggle(A::nextPill);
    QQuickItem *recorder = findNamed(shortcutRow(window, A::prevPill), QStringLiteral("shortcutRecorder"));
    ASSERT_TRUE(scrollIntoView(window, recorder));
    clickAt(window, recorder);
    // The keys may only be sent once the recorder is recording and has the active focus; sent
    // earlier, they would not be recorded.
    ASSERT_TRUE(waitFor([&] { return recorder->property("recording").toBool() && recorder->hasActiveFocus(); }, 15000));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+bracketright")});
    ASSERT_TRUE(waitFor([&] { return ShortcutLogic::hotKey(A::prevPill, settings).keyCode == 30; }, 15000))
        << "the recording was not stored";
    // On again, Next pill asks for the keys Previous pill now holds and is refused, so it is the
    // single entry in failed().
    toggle(A::nextPill);
    ASSERT_EQ(registrar.failed(), std::set<A>{A::nextPill});

    QQuickItem *nextTag = nullptr;
    // The row is looked up on every try, so a row replaced in the meantime does no harm, and
    // nextTag ends up as the visible one.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *row = shortcutRow(window, A::nextPill);
        nextTag = row ? findNamed(row, QStringLiteral("shortcutTag")) : nullptr;
        return nextTag && nextTag->isVisible();
    }));
    EXPECT_EQ(nextTag->property("text").toString(), QStringLiteral("Used by Previous pill"));
    // Previous pill did get its keys and is not in failed(), yet its row names the other action
    // too: the mark shows on both sides of the clash.
    QQuickItem *prevTag = findNamed(shortcutRow(window, A::prevPill), QStringLiteral("shortcutTag"));
    EXPECT_EQ(prevTag->property("text").toString(), QStringLiteral("Used by Next pill"));
    EXPECT_EQ(labelOf(findNamed(shortcutRow(window, A::prevPill), QStringLiteral("shortcutRecorder"))),
              QStringLiteral("Ctrl+Alt+]"));
    // The mark is whole inside the window.
    EXPECT_LE(sceneRect(nextTag).right(), window->width());
    window->grabWindow().save(kArtifacts + QStringLiteral("/shortcuts-held-by-pebblo.png"));
    // Puts the changed shortcuts back in the shared store; an assertion that fails earlier skips
    // this.
    for (ShortcutAction a : allCases<ShortcutAction>())
        ShortcutLogic::resetToDefault(a, settings);
    window->close();
}

// Every glyph the text takes, in the fonts Qt falls back on, is a real one.
QStringList missingGlyphs(const QString &text, const QFont &font)
{
    // Laying the text out lets Qt choose its fallback fonts just as it would for drawing. Only one
    // line is created, which suits short names.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList missing;
    QList<QRawFont> fonts;
    // There is one run for each font used, so a name in mixed scripts can give several. Glyph
    // index 0 is the font's glyph for a missing character, usually drawn as an empty box.
    for (const QGlyphRun &run : layout.glyphRuns()) {
        fonts.append(run.rawFont());
        for (quint32 index : run.glyphIndexes())
            if (index == 0)
                missing.append(QStringLiteral("box in ") + run.rawFont().familyName());
    }
    // A script no font has may come out as no run at all: each character
    // is in one of the fonts drawn with.
    for (char32_t ch : text.toUcs4()) {
        if (QChar::isSpace(ch))
            continue;
        // One font with the character is enough. With no runs the font list is empty and none_of
        // is true, so every character that is not a space is reported. The code is padded to four
        // hex digits: 0xE9 comes out as U+00e9.
        if (std::none_of(fonts.begin(), fonts.end(), [&](const QRawFont &f) { return f.isValid() && f.supportsCharacter(ch); }))
            missing.append(QStringLiteral("U+%1").arg(quint32(ch), 4, 16, QLatin1Char('0')));
    }
    return missing;
}

TEST(SettingsWindowX11, ChildDrawsEveryLanguageNameWithRealGlyphs)
{
    if (qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP() << "only run by a test on a real X server";
    QQuickWindow *window = openSettings(QStringLiteral("general"));
    ASSERT_TRUE(window);
    QQuickItem *picker = shownNamed(window, QStringLiteral("languagePicker"));
    ASSERT_TRUE(picker);
    ASSERT_TRUE(scrollIntoView(window, picker));
    clickAt(window, picker);

    const QVariantList languages = SettingsWindow::shared().view()->languages();
    // A fixed count, to be changed along with the languages offered. It also keeps an empty list
    // from passing the wait below.
    ASSERT_EQ(languages.size(), 11);
    QList<QQuickItem *> shownNames;
    ASSERT_TRUE(waitFor([&] {
        // Each try starts from nothing; otherwise names found on earlier tries would add up and
        // reach the count by repetition.
        shownNames.clear();
        for (const QVariant &l : languages) {
            const QString name = l.toMap().value(QStringLiteral("label")).toString();
            // The picker may itself show the current language's name, so anything inside it is
            // left out. Only QQuickText items count, which leaves out other items that have the
            // same text property.
            const auto hits = findAll(window->contentItem(), [&](QQuickItem *i) {
                return shown(i) && i->inherits("QQuickText") && i->property("text").toString() == name &&
                       !picker->isAncestorOf(i);
            });
            // One hit at most is taken for each language, so eleven entries mean that each
            // language was found and not one of them twice.
            if (!hits.isEmpty())
                shownNames.append(hits.first());
        }
        return shownNames.size() == languages.size();
    }, 15000)) << "the list shows " << shownNames.size() << " names";
    QTest::qWait(300);
    window->grabWindow().save(kArtifacts + QStringLiteral("/language-list.png"));
    for (QQuickItem *name : shownNames) {
        const QString text = name->property("text").toString();
        const QFont font = name->property("font").value<QFont>();
        EXPECT_EQ(missingGlyphs(text, font), QStringList()) << text.toStdString() << " draws boxes";
        // Whole inside the window.
        const QRectF r = sceneRect(name);
        EXPECT_TRUE(r.left() >= 0 && r.right() <= window->width() && r.top() >= 0 && r.bottom() <= window->height())
            << text.toStdString();
    }
    // Sent while the list is still open, before the window itself is closed.
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    window->close();
}

// The one test here that runs without the variable. It starts each Child test by its full name
// with the variable set, and skips itself when it finds it set, so a child never starts children
// of its own. The Child tests skip in the opposite case.
TEST(SettingsWindowX11, OnARealXServer)
{
    if (!qEnvironmentVariableIsEmpty("PEBBLO_SETTINGS_X_CHILD"))
        GTEST_SKIP();
    // These repeat the names of the tests above, so renaming a test means changing its string here
    // as well.
    for (const char *child : {"ChildOpensEachPaneAtItsTop", "ChildListsN8nWorkflowsWithTheTypedKeyAndNeverWithoutIt",
                              "ChildShowsLinuxKeyNamesAndNamesTheActionHoldingACombination",
                              "ChildDrawsEveryLanguageNameWithRealGlyphs"}) {
        SCOPED_TRACE(child);
        runTestOnX(QStringLiteral("SettingsWindowX11.") + QString::fromLatin1(child), "PEBBLO_SETTINGS_X_CHILD");
    }
}

} // namespace
