// The real program under a private desktop with openbox, typed into as a
// person types: a click in one of the island's text fields gives it the
// keyboard, Tab moves through the mail form, the keyboard goes back to the
// window that had it once the island closes, a card that merely opens takes
// nothing, and Escape closes the island from Pebblo's settings window.

#include "x11_desktop_support.h"
#include "xdnd_source.h"

#include "hooks/hook_installer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click in the island once the panel takes the pointer there: it lets
// clicks through until its pointer poll has seen the pointer over it.
bool islandClick(const Desktop &d, int x, int y)
{
    mouse(d, x, y);
    const QString id = panelWindow(d);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(geometry(d, id));
    const QPoint origin = m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint();
    const bool takes = waitFor([&] { return windowTakesPointer(d, QStringLiteral("Pebblo"), QPoint(x, y) - origin); });
    d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    return takes;
}

// Typed through the X server into whatever window has the keyboard.
void type(const Desktop &d, const QString &text)
{
    d.run({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void key(const Desktop &d, const QString &name)
{
    d.run({QStringLiteral("xdotool"), QStringLiteral("key"), name});
}

// The window the window manager has given the keyboard, 0 for none.
quint32 activeWindow(const Desktop &d)
{
    const QString out = capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-root"),
                                              QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).match(out);
    return m.hasMatch() ? m.captured(1).toUInt(nullptr, 16) : 0;
}

// The window that gets the keys, as the X server says.
quint32 inputFocus(const Desktop &d)
{
    xcb_connection_t *c = xcb_connect(d.display().toUtf8().constData(), nullptr);
    quint32 focus = 0;
    if (!xcb_connection_has_error(c)) {
        if (xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
            focus = r->focus;
            free(r);
        }
    }
    xcb_disconnect(c);
    return focus;
}

// The user's terminal: a plain managed window of the test's own that holds
// the keyboard before the island is used.
class PlainWindow
{
public:
    PlainWindow(const Desktop &d, const QRect &r) : m_desktop(d)
    {
        m_conn = xcb_connect(d.display().toUtf8().constData(), nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        id = xcb_generate_id(m_conn);
        const uint32_t values[] = {0x303030, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, id, screen->root, r.x(), r.y(), r.width(), r.height(), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                          values);
        const char name[] = "terminal";
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            sizeof name - 1, name);
        xcb_map_window(m_conn, id);
        xcb_flush(m_conn);
    }
    ~PlainWindow() { xcb_disconnect(m_conn); }
    // Focused as the window manager does it on a click in the window.
    bool focus()
    {
        m_desktop.run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), QString::number(id)});
        return waitFor([&] { return activeWindow(m_desktop) == id; }, 8000);
    }
    // Keys that reached this window since the last forgetKeys().
    int keys()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
            if ((e->response_type & 0x7f) == XCB_KEY_PRESS)
                ++m_keys;
            free(e);
        }
        return m_keys;
    }
    void forgetKeys()
    {
        keys();
        m_keys = 0;
    }

    quint32 id = 0;

private:
    const Desktop &m_desktop;
    xcb_connection_t *m_conn = nullptr;
    int m_keys = 0;
};

// xdg-email as a program that records its arguments, one a line.
QString fakeMailProgram()
{
    const QString bin = QDir::homePath() + QStringLiteral("/fake-bin");
    QDir().mkpath(bin);
    QFile script(bin + QStringLiteral("/xdg-email"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$HOME/xdg-email.args.part\"\n"
                 "mv \"$HOME/xdg-email.args.part\" \"$HOME/xdg-email.args\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return bin;
}

int brightIn(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y).lightnessF() > 0.7;
    return n;
}


// Started with the settings window, the program skips the greeting.
void startIsland(const Desktop &d, bool greets = true)
{
    ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
    QDir().mkpath(artifacts);
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }, 15000)) << "no island panel";
    ASSERT_TRUE(greets ? waitForCompactAfterGreeting(d, 640, 30000) : restsCompact(d))
        << "no compact island: " << d.shot(artifacts + QStringLiteral("/keyboard-start.png")).isNull();
}

// The island open, its dark card reaching well below the compact size.
bool islandOpen(const Desktop &d)
{
    return dark(d.shot(), 640, 100);
}

// The commands Claude Code runs for an event, as the installer wrote them.
QStringList hookCommands(const QString &event, const QString &tool)
{
    const QJsonObject settings =
        QJsonDocument::fromJson(readAll(QDir::homePath() + QStringLiteral("/.claude/settings.json"))).object();
    QStringList commands;
    for (const QJsonValue &g : settings.value(QStringLiteral("hooks")).toObject().value(event).toArray()) {
        const QString matcher = g.toObject().value(QStringLiteral("matcher")).toString();
        if (!matcher.isEmpty() && matcher != QLatin1String("*") && matcher != tool)
            continue;
        for (const QJsonValue &h : g.toObject().value(QStringLiteral("hooks")).toArray())
            commands << h.toObject().value(QStringLiteral("command")).toString();
    }
    return commands;
}

// The mail page's controls on this screen.
constexpr int MAIL_TO_X = 650, MAIL_TO_Y = 74, MAIL_BODY_X = 650, MAIL_BODY_Y = 140, MAIL_SEND_X = 779,
              MAIL_SEND_Y = 48;
// "Other…" on the question card.
const QRect QUESTION_OTHER(498, 132, 46, 12);

} // namespace

// The mail page reached as a person reaches it (a file dropped, "Send by
// email"): To clicked and typed, Tab to Subject, the message box clicked and
// typed, Send; the mail program gets each text from its own field, and once
// the island closes the terminal has the keyboard again.
TEST(IslandX11Keyboard, TheMailFormTakesTheKeyboardFromClicksAndGivesItBack)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    const QString bin = fakeMailProgram();
    Pebblo app(d, {}, {}, {}, {}, {{QStringLiteral("PATH"), bin}});
    startIsland(d);
    if (HasFatalFailure())
        return;
    PlainWindow terminal(d, QRect(200, 420, 880, 340));
    ASSERT_TRUE(terminal.focus()) << "the terminal never got the keyboard";

    const QString dir = QDir::homePath() + QStringLiteral("/Documents");
    QDir().mkpath(dir);
    QFile file(dir + QStringLiteral("/informe.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("numbers");
    file.close();
    {
        XdndSource source(d.display().toUtf8(), QUrl::fromLocalFile(file.fileName()).toEncoded() + "\r\n");
        ASSERT_TRUE(source.ok());
        const xcb_window_t panel = panelWindow(d).toUInt();
        ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(600, 60), QPoint(620, 90)}))
            << source.log().toStdString();
        ASSERT_TRUE(source.drop()) << source.log().toStdString();
    }
    // The file's choices: first over the upload's last scene ("Ask a
    // question about it", "Send by email"), then on the choose page proper
    // ("Ask a question", a gap, "Send by email").
    const QRect scenePill(434, 113, 168, 26), sceneMail(610, 113, 120, 26);
    const QRect askPill(430, 117, 112, 22), gap(547, 118, 4, 18), mailPill(555, 117, 108, 22);
    const auto scene = [&](const QImage &img) { return brightIn(img, scenePill) > 2500; };
    const auto choose = [&](const QImage &img) {
        return brightIn(img, askPill) > 1800 && brightIn(img, gap) == 0 && brightIn(img, mailPill) > 40;
    };
    // The mail page: its white Send on the title line (wherever the page's
    // spring has it), none of the choose page's pills, the card open. The
    // ask pill is looked for right of the mascot, which on the mail page
    // stands just above the pill's place and bobs into it.
    const QRect mailSendZone(750, 30, 60, 56), askPillRight(478, 117, 64, 22);
    const auto mailPage = [&](const QImage &img) {
        return brightIn(img, mailSendZone) > 200 && brightIn(img, askPillRight) < 100 && dark(img, 640, 150);
    };
    ASSERT_TRUE(waitFor([&] { return scene(d.shot()); }, 20000))
        << "no choices: " << d.shot(artifacts + QStringLiteral("/keyboard-choose-missing.png")).isNull();
    EXPECT_EQ(activeWindow(d), terminal.id) << "the island took the keyboard by opening";
    // The upload's end can still bring the choose page over a mail page the
    // scene's own pill opened: the mail page counts once it stays.
    bool onMail = false;
    QString missed; // what each try saw as the mail page went
    for (int attempt = 0; attempt < 3 && !onMail; ++attempt) {
        const QImage img = d.shot();
        if (choose(img))
            ASSERT_TRUE(islandClick(d, mailPill.center().x(), mailPill.center().y()));
        else if (scene(img))
            ASSERT_TRUE(islandClick(d, sceneMail.center().x(), sceneMail.center().y()));
        if (!waitFor([&] { const QImage i = d.shot(); return mailPage(i) || choose(i); }, 8000))
            break;
        // It stays: for 2.5 s the choices do not come back over it (a frame
        // of the page's own spring, or of the window as it moves, is
        // neither), and it is there at the end.
        QElapsedTimer held;
        held.start();
        bool back = false;
        while (!back && held.elapsed() < 2500) {
            const QImage img = d.shot();
            back = choose(img) || scene(img);
            if (back) {
                img.save(artifacts + QStringLiteral("/keyboard-mail-left-%1.png").arg(attempt));
                missed += QStringLiteral(" [the choices came back]");
            }
            QThread::msleep(100);
        }
        onMail = !back && waitFor([&] { return mailPage(d.shot()); }, 3000);
        if (!back && !onMail)
            missed += QStringLiteral(" [no mail page after 2.5 s]");
    }
    ASSERT_TRUE(onMail) << "no mail page:" << missed.toStdString() << " "
                        << d.shot(artifacts + QStringLiteral("/keyboard-mail-missing.png")).isNull();
    d.shot(artifacts + QStringLiteral("/keyboard-mail.png"));
    EXPECT_EQ(activeWindow(d), terminal.id) << "a click on a pill is no reason to take the keyboard";

    const quint32 island = panelWindow(d).toUInt();
    ASSERT_NE(island, 0u);
    ASSERT_TRUE(islandClick(d, MAIL_TO_X, MAIL_TO_Y));
    ASSERT_TRUE(waitFor([&] { return inputFocus(d) == island; }, 8000))
        << "a click in To did not give the island the keyboard: " << inputFocus(d) << " " << activeWindow(d)
        << capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), QString::number(island)}).toStdString();
    EXPECT_EQ(panelWindow(d).toUInt(), island) << "the island stopped being a dock when it took the keyboard";
    type(d, QStringLiteral("ana@example.com"));
    // Subject comes filled with the file's name: replaced.
    key(d, QStringLiteral("Tab"));
    key(d, QStringLiteral("ctrl+a"));
    type(d, QStringLiteral("Cifras"));
    // Low in the message box, below its first line.
    ASSERT_TRUE(islandClick(d, MAIL_BODY_X, MAIL_BODY_Y));
    type(d, QStringLiteral("Hola Ana"));
    d.shot(artifacts + QStringLiteral("/keyboard-mail-typed.png"));
    EXPECT_EQ(terminal.keys(), 0) << "keys typed into the island reached the terminal";

    // Send sits on the title line, in view without scrolling.
    ASSERT_TRUE(islandClick(d, MAIL_SEND_X, MAIL_SEND_Y));
    const QString argsFile = QDir::homePath() + QStringLiteral("/xdg-email.args");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(argsFile); }, 10000))
        << "Send did not reach the mail program: "
        << d.shot(artifacts + QStringLiteral("/keyboard-mail-unsent.png")).isNull();
    const QStringList args = QString::fromUtf8(readAll(argsFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto after = [&](const QString &option) {
        const qsizetype i = args.indexOf(option);
        return (i >= 0 && i + 1 < args.size() ? args[i + 1] : QString()).toStdString();
    };
    EXPECT_EQ(after(QStringLiteral("--subject")), "Cifras") << args.join(u'|').toStdString();
    EXPECT_EQ(after(QStringLiteral("--body")), "Hola Ana") << args.join(u'|').toStdString();
    EXPECT_EQ(args.value(args.size() - 1).toStdString(), "mailto:ana@example.com") << args.join(u'|').toStdString();

    // Escape closes the island from its own keyboard, and the terminal has
    // the keys again.
    key(d, QStringLiteral("Escape"));
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 10000)) << "Escape did not close the island";
    EXPECT_TRUE(waitFor([&] { return activeWindow(d) == terminal.id && inputFocus(d) == terminal.id; }, 8000))
        << "the keyboard stayed with " << inputFocus(d) << " " << activeWindow(d) << " terminal " << terminal.id
        << " island " << island << " "
        << capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), QString::number(inputFocus(d)),
                                 QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_WINDOW_TYPE")})
               .toStdString();
    terminal.forgetKeys();
    type(d, QStringLiteral("ls"));
    EXPECT_TRUE(waitFor([&] { return terminal.keys() > 0; }, 5000)) << "the terminal gets no keys";
}

// Claude Code asks a question through the installed relay: the card opens
// without taking the terminal's keyboard; "Other…" clicked, the answer typed
// goes into its field and back to Claude Code; once the island is closed
// the terminal has the keyboard again.
TEST(IslandX11Keyboard, TheQuestionCardsOtherFieldTakesTheTypedAnswer)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    startIsland(d);
    if (HasFatalFailure())
        return;
    PlainWindow terminal(d, QRect(200, 420, 880, 340));
    ASSERT_TRUE(terminal.focus()) << "the terminal never got the keyboard";

    HookInstaller installer;
    installer.previewClaudeHooks();
    installer.writeClaudeHooks();
    const QString project = QDir::homePath() + QStringLiteral("/pebble-garden");
    ASSERT_TRUE(QDir().mkpath(project));
    // The question's own hook, the one that waits for the answer.
    const QStringList commands =
        hookCommands(QStringLiteral("PreToolUse"), QStringLiteral("AskUserQuestion")).filter(QStringLiteral("--ask"));
    ASSERT_EQ(commands.size(), 1);
    QJsonObject payload =
        QJsonDocument::fromJson(readAll(QStringLiteral(PEBBLO_FIXTURES "/agents/claude.PreToolUse.AskUserQuestion.json")))
            .object();
    payload.insert(QStringLiteral("cwd"), project);
    // Claude Code in VS Code's terminal, whose questions the island asks.
    QProcess ask;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode"));
    env.insert(QStringLiteral("CLAUDE_PROJECT_DIR"), project);
    ask.setProcessEnvironment(env);
    ask.setWorkingDirectory(project);
    ask.start(QStringLiteral("sh"), {QStringLiteral("-c"), commands.first()});
    ASSERT_TRUE(ask.waitForStarted(5000));
    ask.write(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    ask.closeWriteChannel();

    ASSERT_TRUE(waitFor([&] { return brightIn(d.shot(), QRect(500, 84, 20, 10)) > 20; }, 15000))
        << "no question card: " << d.shot(artifacts + QStringLiteral("/keyboard-question-missing.png")).isNull()
        << " relay " << ask.state() << ": " << ask.readAllStandardOutput().toStdString()
        << ask.readAllStandardError().toStdString();
    d.shot(artifacts + QStringLiteral("/keyboard-question.png"));
    // "Other…" lies below the options: scrolled into view with the wheel.
    mouse(d, 640, 110);
    for (int i = 0; i < 5; ++i)
        d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("5")});
    ASSERT_TRUE(waitFor([&] { return brightIn(d.shot(), QUESTION_OTHER) > 20; }, 5000))
        << "no Other… in view: " << d.shot(artifacts + QStringLiteral("/keyboard-question-scrolled.png")).isNull();
    EXPECT_EQ(activeWindow(d), terminal.id) << "the card took the keyboard by opening";
    EXPECT_EQ(ask.state(), QProcess::Running) << "the relay must wait for the answer";

    const quint32 island = panelWindow(d).toUInt();
    ASSERT_NE(island, 0u);
    ASSERT_TRUE(islandClick(d, QUESTION_OTHER.center().x(), QUESTION_OTHER.center().y()));
    ASSERT_TRUE(waitFor([&] { return inputFocus(d) == island; }, 8000))
        << "Other… did not give the island the keyboard: "
        << d.shot(artifacts + QStringLiteral("/keyboard-question-other.png")).isNull();
    type(d, QStringLiteral("Verde musgo"));
    d.shot(artifacts + QStringLiteral("/keyboard-question-typed.png"));
    key(d, QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return ask.state() == QProcess::NotRunning || ask.waitForFinished(1); }, 10000))
        << "the answer never went back: " << d.shot(artifacts + QStringLiteral("/keyboard-question-stuck.png")).isNull();
    const QByteArray out = ask.readAllStandardOutput();
    EXPECT_TRUE(out.contains("Verde musgo")) << out.toStdString();
    EXPECT_EQ(terminal.keys(), 0) << "the answer's keys reached the terminal";
    // The island stays open on its home page until closed.
    key(d, QStringLiteral("Escape"));
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 10000))
        << "Escape did not close the island: "
        << d.shot(artifacts + QStringLiteral("/keyboard-question-answered.png")).isNull();
    EXPECT_TRUE(waitFor([&] { return activeWindow(d) == terminal.id && inputFocus(d) == terminal.id; }, 10000))
        << "the keyboard stayed with " << inputFocus(d) << " " << activeWindow(d) << " terminal " << terminal.id
        << " island " << island << " "
        << capture(d.display(), {QStringLiteral("xprop"), QStringLiteral("-id"), QString::number(inputFocus(d)),
                                 QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_WINDOW_TYPE")})
               .toStdString();
}

// The island open and Pebblo's settings window holding the keyboard: Escape
// closes the island.
TEST(IslandX11Keyboard, EscapeInTheSettingsWindowClosesTheIsland)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    // Open until asked to close, however long the pointer is away.
    Pebblo app(d, {{QStringLiteral("autoCloseInterval"), 600.0}}, {}, {}, {QStringLiteral("--settings")});
    startIsland(d, false);
    if (HasFatalFailure())
        return;
    QString settings;
    ASSERT_TRUE(waitFor([&] {
        settings = capture(d.display(), {QStringLiteral("xdotool"), QStringLiteral("search"),
                                         QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^Pebblo Settings$")})
                       .trimmed();
        return !settings.isEmpty();
    }, 15000)) << "no settings window";

    ASSERT_TRUE(islandClick(d, 640, 10));
    ASSERT_TRUE(waitFor([&] { return islandOpen(d); }, 8000)) << "the island did not open";
    mouse(d, 640, 780);
    d.run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"), settings});
    ASSERT_TRUE(waitFor([&] { return activeWindow(d) == settings.toUInt(); }, 8000))
        << "the settings window never got the keyboard";
    EXPECT_TRUE(islandOpen(d));
    d.shot(artifacts + QStringLiteral("/keyboard-settings-open.png"));

    key(d, QStringLiteral("Escape"));
    EXPECT_TRUE(waitFor([&] { return compactShown(d, 640); }, 8000))
        << "Escape left the island open: " << d.shot(artifacts + QStringLiteral("/keyboard-settings-escape.png")).isNull();
}
