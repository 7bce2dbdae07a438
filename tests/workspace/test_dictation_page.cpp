// The workspace page's "Dictar" button on the real web engine, a private X
// server and the real bridge host: its right-click language menu, and a
// sentence spoken into a private sound server arriving in the chat field.

#include "fenwa_fixture.h"
#include "web_engine_ready.h"

#include "dictation/fake_speech_backend.h"
#include "dictation/pocketsphinx_backend.h"
#include "dictation/word_errors.h"
#include "platform/memory_settings_store.h"
#include "state/app_state.h"
#include "support/tone_server.h"
#include "support/x_test_child.h"
#include "workspace/workspace_bridge_host.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr const char *childFlag = "PEBBLO_DICTATION_PAGE_CHILD";

struct WindowPanel : FenwaPanel
{
    explicit WindowPanel(QQuickWindow &w) : window(w) {}
    QScreen *screen() const override { return window.screen(); }
    void orderFrontAndActivate() override {}
    QQuickWindow &window;
};

// The real chat page in a window, with the bridge host of the program; the
// page's "probe" posts (our own test scripts) are kept, the rest go to the host.
struct ChatPage
{
    ChatPage(FenwaFixture &fx, WorkspaceBridgeHost::Dependencies deps) : panel(window)
    {
        fx.deps.projectRoot = QStringLiteral(PEBBLO_SOURCE_DIR "/workspace");
        fx.deps.probeAttempts = 100;
        window.resize(480, 520);
        window.show();
        delegate = fx.make();
        view = delegate->startEmbedded(&panel, QStringLiteral("chat"));
        if (!view)
            return;
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        host = new WorkspaceBridgeHost(*delegate, *state, {}, std::move(deps));
        delegate->setScriptMessageHandler([this](const QJsonValue &body, const QUrl &url, bool main) {
            const QJsonObject o = body.toObject();
            if (o.value(QStringLiteral("action")).toString() == QLatin1String("probe"))
                probes.append(o.value(QStringLiteral("payload")).toObject());
            else
                host->bridge().receive(body, url, main);
        });
    }
    ~ChatPage()
    {
        if (delegate)
            delegate->applicationWillTerminate();
    }

    // Asks the page for `expression` until it gives something other than
    // null, and returns that (tagged, so that answers are not mixed up).
    // Asked again while waiting: a navigation drops a script that waits.
    QJsonObject ask(const QString &tag, const QString &expression, int timeoutMs = 30000)
    {
        const QString script = QStringLiteral(
            "(function(){ let v = null; try { v = (%2); } catch (e) {}"
            " if (v !== null && v !== undefined) window.webkit.messageHandlers.fenwa.postMessage("
            "{id: 'probe-%1', action: 'probe', payload: {tag: '%1', value: v}}); })()")
                                   .arg(tag, expression);
        QJsonObject found;
        QElapsedTimer since;
        waitFor(
            [&] {
                for (const QJsonObject &p : probes)
                    if (p.value(QStringLiteral("tag")).toString() == tag)
                        return (found = p.value(QStringLiteral("value")).toObject(), true);
                if (!since.isValid() || since.elapsed() > 200) {
                    since.start();
                    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script));
                }
                return false;
            },
            timeoutMs);
        return found;
    }
    // A real click of the X server at a point of the page.
    bool click(const QJsonObject &rect, int button)
    {
        const QPoint at = window.mapToGlobal(QPoint(int(rect.value("x").toDouble() + rect.value("w").toDouble() / 2),
                                                    int(rect.value("y").toDouble() + rect.value("h").toDouble() / 2)));
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                             QString::number(at.y()), QStringLiteral("click"),
                                                             QString::number(button)}) == 0;
    }

    MemorySettingsStore settings;
    std::shared_ptr<AppState> state = AppState::create({&settings});
    QQuickWindow window;
    WindowPanel panel;
    std::unique_ptr<FenwaDelegate> delegate;
    QQuickItem *view = nullptr;
    WorkspaceBridgeHost *host = nullptr;
    QList<QJsonObject> probes;
};

const QString rectOf = QStringLiteral(
    "((e) => { if (!e) return null; const r = e.getBoundingClientRect();"
    " return {x: r.x, y: r.y, w: r.width, h: r.height, text: e.textContent,"
    " checked: e.getAttribute('aria-checked')}; })");

} // namespace

// Right click on Dictar: the menu lists automatic and the languages the
// recognisers have; picking one stores it and it shows as chosen next time.
TEST(DictationPage, RightClickOnDictarOpensTheLanguageMenu)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("DictationPage.RightClickOnDictarOpensTheLanguageMenu"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    qputenv("LANGUAGE", "en_US");
    auto backend = std::make_shared<ScriptedSpeechBackend>();
    backend->add("en-US");
    backend->add("fr-FR");
    backend->add("de-DE");
    FenwaFixture fx;
    WorkspaceBridgeHost::Dependencies deps;
    deps.speech = backend;
    deps.microphone = std::make_shared<FakeAudioInput>();
    ChatPage page(fx, deps);
    ASSERT_NE(page.view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.window));

    const QJsonObject button = page.ask("button", rectOf + "(document.getElementById('chat-dictate'))");
    ASSERT_EQ(button.value("text").toString(), "Dictar");
    ASSERT_TRUE(page.click(button, 3));

    const QString entries = QStringLiteral(
        "((m) => m && m.querySelectorAll('.dictation-entry').length ? {title: m.firstChild.textContent,"
        " inside: (() => { const r = m.getBoundingClientRect(); return r.left >= 0 && r.top >= 0 &&"
        " r.right <= innerWidth && r.bottom <= innerHeight; })(),"
        " box: JSON.stringify([m.getBoundingClientRect(), innerWidth, innerHeight]),"
        " entries: [...m.querySelectorAll('.dictation-entry')].map(e => ({value: e.dataset.value,"
        " label: e.textContent, checked: e.getAttribute('aria-checked')}))} : null)"
        "(document.getElementById('dictation-menu'))");
    const QJsonObject menu = page.ask("menu", entries);
    ASSERT_FALSE(menu.isEmpty()) << "no menu after the right click";
    EXPECT_EQ(menu.value("title").toString(), "Dictation language");
    EXPECT_TRUE(menu.value("inside").toBool()) << menu.value("box").toString().toStdString();
    QStringList values;
    for (const QJsonValue &e : menu.value("entries").toArray())
        values << e.toObject().value("value").toString() + "=" + e.toObject().value("checked").toString();
    // The automatic entry and its one language, then every language by name.
    EXPECT_EQ(values, QStringList({"auto=true", "en-US=false", "en-US=false", "fr-FR=false", "de-DE=false"}));

    // A person picks French under the other languages.
    const QJsonObject french =
        page.ask("french", rectOf + "(document.querySelectorAll('#dictation-menu [data-value=\"fr-FR\"]')[0])");
    ASSERT_TRUE(page.click(french, 1));
    ASSERT_TRUE(waitFor([&] { return page.settings.value("dictationLanguage") == QVariant("fr-FR"); }, 15000));
    EXPECT_EQ(page.host->dictation().engine().language(), "fr-FR");
    EXPECT_TRUE(page.ask("closed", "document.getElementById('dictation-menu') ? null : {gone: true}")
                    .value("gone").toBool());

    // Open again: French is chosen and is now a quick choice after English.
    ASSERT_TRUE(page.click(button, 3));
    const QJsonObject again = page.ask("again", entries);
    values.clear();
    for (const QJsonValue &e : again.value("entries").toArray())
        values << e.toObject().value("value").toString() + "=" + e.toObject().value("checked").toString();
    EXPECT_EQ(values,
              QStringList({"auto=false", "en-US=false", "fr-FR=true", "en-US=false", "fr-FR=true", "de-DE=false"}));
}

// A sentence spoken into the default microphone of a private sound server
// goes through the engine's recogniser and lands in the chat field.
TEST(DictationPage, ASpokenSentenceArrivesInTheChatField)
{
    if (!qEnvironmentVariableIsSet(childFlag)) {
        runTestOnX(QStringLiteral("DictationPage.ASpokenSentenceArrivesInTheChatField"), childFlag);
        return;
    }
    ASSERT_TRUE(webEngineReady);
    ASSERT_FALSE(QStandardPaths::findExecutable("espeak-ng").isEmpty());
    ASSERT_TRUE(PocketsphinxBackend::debianEnglishModel().has_value());
    qputenv("LANGUAGE", "en_US");
    VoiceServer voice;
    ASSERT_TRUE(voice.ready());
    QTemporaryDir dir;
    const QString wav = dir.filePath("sentence.wav");
    const QString sentence = QStringLiteral("please send the report tomorrow at three");
    // Spoken at a dictating pace, as the benchmark speaks it.
    ASSERT_EQ(QProcess::execute("espeak-ng", {"-v", "en-us", "-s", "130", "-w", dir.filePath("words.wav"), sentence}), 0);
    // A person starts a moment after "Escuchando…" shows and pauses before
    // clicking stop.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-nostdin", "-v", "quiet", "-i", dir.filePath("words.wav"), "-af",
                                           "adelay=500,apad=pad_dur=1", wav}), 0);

    FenwaFixture fx;
    ChatPage page(fx, {});
    ASSERT_NE(page.view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.window));
    const QJsonObject button = page.ask("button", rectOf + "(document.getElementById('chat-dictate'))");
    ASSERT_TRUE(page.click(button, 1));
    // Listening once the button turns into its stop form.
    const QJsonObject status =
        page.ask("listening", "document.getElementById('chat-status').textContent ?"
                              " {text: document.getElementById('chat-status').textContent} : null");
    ASSERT_EQ(status.value("text").toString(), QStringLiteral("Escuchando…"));
    // "Escuchando…" shows once the engine has the microphone; the sound
    // server's recording stream may come a little later, under load.
    ASSERT_TRUE(waitFor(
        [] {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                  QStringLiteral("source-outputs")});
            return pactl.waitForFinished(10000) && !pactl.readAllStandardOutput().trimmed().isEmpty();
        },
        30000));
    // Played with the event loop running: the microphone's audio reaches us
    // through it, and with the loop blocked most of the sentence was lost.
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), wav});
    ASSERT_TRUE(waitFor([&] { return play.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(play.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(play.exitCode(), 0);
    const QJsonObject stop = page.ask("stop", rectOf + "(document.getElementById('chat-dictate'))");
    EXPECT_EQ(stop.value("text").toString(), "Parar dictado");
    ASSERT_TRUE(page.click(stop, 1));

    // The field holds the final words once the button is back.
    const QJsonObject field = page.ask(
        "field", "document.getElementById('chat-dictate').textContent === 'Dictar' &&"
                 " document.getElementById('chat-input').value ? {text: document.getElementById('chat-input').value} : null",
        60000);
    // The offline model gets this sentence nearly right (bench_dictation_wer):
    // at most two of its seven words wrong, missing or extra.
    const QString text = field.value("text").toString();
    EXPECT_LE(wordErrors(sentence, text), 2) << text.toStdString();
}
