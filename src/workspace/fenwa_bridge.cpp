/*
 * Turns JSON requests from the workspace page into calls on the surface and sends the outcome back
 * as an event with the request's id. A request passes the checks in receive(), is matched by name
 * in dispatch(), and ends in reply() or fail(); starting a capture or dictation instead hands the
 * id to the surface. Panel state such as edge, size and view lives in the surface, not here.
 * Callbacks that may run later hold a QPointer to the bridge and do nothing once it is gone.
 */
#include "workspace/fenwa_bridge.h"

#include "hooks/claude_plan_gauge.h"
#include "integrations/safe_web_url.h"
#include "state/task_panel_dimensions.h"
#include "workspace/sign_in_script.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QTextBoundaryFinder>

#include <cmath>

namespace {

// Larger posts are not requests the page makes; they are dropped unread.
constexpr qsizetype maxMessageBytes = 1024 * 1024;

// A missing key and a value of another type both give nothing; an empty string counts as present.
std::optional<QString> text(const QJsonObject &payload, const char *key)
{
    const QJsonValue v = payload.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// The fallback does not replace an empty string: {"provider": ""} stays empty and is then refused
// by the handlers that check it.
QString textOr(const QJsonObject &payload, const char *key, const QString &fallback)
{
    return text(payload, key).value_or(fallback);
}

// Milliseconds survive as a fraction: 1500 ms gives 1.5.
double epochSeconds(const QDateTime &instant)
{
    return double(instant.toMSecsSinceEpoch()) / 1000.0;
}

// Writes the fewest digits that read back as the same double, so 0.1 stays "0.1".
QString number(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// An empty result means the id is unknown; openProvider() relies on that to refuse it.
QString providerName(const QString &provider)
{
    if (provider == QLatin1String("claude"))
        return QStringLiteral("Claude");
    if (provider == QLatin1String("codex"))
        return QStringLiteral("Codex");
    if (provider == QLatin1String("chatgpt"))
        return QStringLiteral("ChatGPT");
    return {};
}

} // namespace

FenwaBridge::FenwaBridge(FenwaBridgeSurface &surface, const Clock &clock, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_surface(surface), m_clock(clock), m_scheduler(scheduler)
{
}

// Counts grapheme clusters, not UTF-16 units: an "e" followed by a combining accent counts as one.
// toNextBoundary() returns -1 past the end, which stops the loop, so empty text gives 0.
int FenwaBridge::perceivedLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Flattens a message to one line and shortens it. Runs of white space and control characters
// become one space, and those at either end vanish: "  a\\n\\tb " becomes "a b". Text with nothing
// else in it gives no message.
std::optional<QString> FenwaBridge::activityMessage(const QString &text)
{
    QString flat;
    flat.reserve(text.size());
    bool space = false;
    for (const QChar ch : text) {
        const bool blank = ch.isSpace() || ch.category() == QChar::Other_Control;
        if (blank) {
            // The space is only noted here and written before the next visible character, so a
            // trailing run leaves nothing behind.
            space = !flat.isEmpty();
            continue;
        }
        if (space)
            flat.append(QLatin1Char(' '));
        space = false;
        flat.append(ch);
    }
    if (flat.isEmpty())
        return std::nullopt;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, flat);
    int clusters = 0;
    qsizetype cut = -1;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        // Remembers the cut one cluster short of the limit, to leave room for the ellipsis. If the
        // limit were 4, "abcd" would come back whole, while "abcde" would be cut after "abc" and
        // end as four clusters with the ellipsis.
        if (++clusters == maxActivityMessageLength - 1)
            cut = at;
        if (clusters > maxActivityMessageLength)
            return flat.left(cut) + QChar(0x2026);
    }
    return flat;
}

// Origin first, then size: a 360x320 panel at (10, 20) reads "{{10, 20}, {360, 320}}".
QString FenwaBridge::rectText(const QRectF &rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

// Candidate application ids in order of preference; the surface picks an installed one. An unknown
// provider gives an empty list.
QStringList FenwaBridge::providerApplications(const QString &provider)
{
    static const QStringList chatgpt{QStringLiteral("chatgpt"), QStringLiteral("com.openai.chatgpt"),
                                     QStringLiteral("ChatGPT")};
    if (provider == QLatin1String("claude"))
        return {QStringLiteral("claude-desktop"), QStringLiteral("com.anthropic.claude"), QStringLiteral("claude"),
                QStringLiteral("Claude")};
    // ChatGPT's ids follow Codex's own, so ChatGPT serves when no Codex application is found.
    if (provider == QLatin1String("codex"))
        return QStringList{QStringLiteral("codex"), QStringLiteral("com.openai.codex"), QStringLiteral("Codex")}
               + chatgpt;
    if (provider == QLatin1String("chatgpt"))
        return chatgpt;
    return {};
}

// The size is checked before parsing, so an oversized post costs no parsing work. Nothing is
// answered here, because no request id has been read yet.
void FenwaBridge::receive(const QByteArray &json, const QUrl &pageUrl, bool mainFrame)
{
    if (json.size() > maxMessageBytes)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return;
    receive(QJsonValue(doc.object()), pageUrl, mainFrame);
}

// The common gate for both forms of input. Requests from subframes, from pages the surface does
// not trust, or without a usable id or action are dropped without a reply.
void FenwaBridge::receive(const QJsonValue &body, const QUrl &pageUrl, bool mainFrame)
{
    if (!mainFrame || !m_surface.trusted(pageUrl) || !body.isObject())
        return;
    const QJsonObject request = body.toObject();
    const QJsonValue id = request.value(QLatin1String("id"));
    // The id is echoed in the reply, hence the length limit. It is measured in perceived
    // characters, and an id of exactly maxIdLength passes.
    if (!id.isString() || perceivedLength(id.toString()) > maxIdLength)
        return;
    const QJsonValue action = request.value(QLatin1String("action"));
    if (!action.isString())
        return;
    const QJsonValue payload = request.value(QLatin1String("payload"));
    // A missing or malformed payload becomes an empty object, so handlers fall back to their
    // defaults.
    dispatch(id.toString(), action.toString(), payload.isObject() ? payload.toObject() : QJsonObject());
}

// Sends either "error" or "result", not both. The test is whether an error is present, so an empty
// error text still marks a failure.
void FenwaBridge::reply(const QString &id, const QJsonObject &result, const std::optional<QString> &error)
{
    QJsonObject detail{{QStringLiteral("id"), id}};
    if (error)
        detail.insert(QStringLiteral("error"), *error);
    else
        detail.insert(QStringLiteral("result"), result);
    m_surface.event(detail);
}

// Names are compared exactly, including case. A new action needs a branch here and must end in one
// reply, unless the surface is given the id to answer with.
void FenwaBridge::dispatch(const QString &id, const QString &action, const QJsonObject &payload)
{
    auto is = [&action](const char *name) { return action == QLatin1String(name); };
    if (is("focusInput")) {
        // Without a web view in the panel there is nothing to focus, but the request still
        // succeeds.
        if (m_surface.webViewInPanel())
            m_surface.focusWebView();
        reply(id);
    } else if (is("workspaceActivity")) {
        // A missing message and one that flattens to nothing both reach the surface as no message.
        const std::optional<QString> message = text(payload, "message");
        m_surface.workspaceActivity(textOr(payload, "state", QStringLiteral("idle")),
                                    message ? activityMessage(*message) : std::nullopt);
        reply(id);
    } else if (is("workspaceRoute")) {
        reply(id, {{QStringLiteral("view"), m_surface.embeddedPage()},
                   {QStringLiteral("sidebar"), m_surface.embeddedSidebar()},
                   {QStringLiteral("revision"), m_surface.embeddedNavigationRevision()}});
    } else if (is("openBig")) {
        // Anything but "centro", including a missing page, opens "panorama".
        const bool centro = text(payload, "page") == QStringLiteral("centro");
        m_surface.openBig(centro ? QStringLiteral("centro") : QStringLiteral("panorama"));
        reply(id);
    } else if (is("closeWorkspace")) {
        if (m_surface.embedded())
            m_surface.closeSidebar();
        reply(id);
    } else if (is("quickTask")) {
        // The embedded test comes first, so outside the island the pending quick task is not
        // consumed.
        const bool pending = m_surface.embedded() && m_surface.consumeQuickTask();
        reply(id, {{QStringLiteral("pending"), pending}});
    } else if (is("planUsage")) {
        planUsage(id);
    } else if (is("status")) {
        status(id);
    } else if (is("taskSize")) {
        taskSize(id, payload);
    } else if (is("resize")) {
        resize(id, payload);
    } else if (is("dock")) {
        dock(id, payload);
    } else if (is("drag")) {
        if (!m_surface.embedded())
            m_surface.startDrag();
        reply(id);
    } else if (is("capture")) {
        capture(id, payload);
    } else if (is("dictate")) {
        dictate(id, payload);
    } else if (is("permissions")) {
        // "screen" is the default, and an unrecognised kind also leads to the screen capture
        // settings.
        const QString kind = textOr(payload, "kind", QStringLiteral("screen"));
        m_surface.openPrivacySettings(kind == QLatin1String("microphone") ? QStringLiteral("Privacy_Microphone")
                                      : kind == QLatin1String("speech")   ? QStringLiteral("Privacy_SpeechRecognition")
                                                                          : QStringLiteral("Privacy_ScreenCapture"));
        reply(id);
    } else if (is("login")) {
        login(id, payload);
    } else if (is("workspaceContext")) {
        reply(id, {{QStringLiteral("text"), m_surface.consumeContext()}});
    } else if (is("connectorStatus")) {
        connectorStatus(id);
    } else if (is("connectorLogin")) {
        connectorLogin(id, payload);
    } else if (is("chooseProject")) {
        chooseProject(id);
    } else if (is("openProvider")) {
        openProvider(id, payload);
    } else if (is("openClaudeSession") || is("openCodexSession")) {
        openSession(id, action, payload);
    } else if (is("openClaudeChat") || is("openConversation")) {
        openChat(id, action, payload);
    } else if (is("quit")) {
        reply(id);
        QPointer<FenwaBridge> self(this);
        // The reply is sent first and quitting is delayed, which gives the page a chance to
        // receive it. The guard covers a bridge destroyed during the wait.
        m_scheduler.after(100, [self] {
            if (self)
                self->m_surface.quit();
        });
    } else if (is("restart")) {
        reply(id);
        // After the reply has gone out to the page.
        QPointer<FenwaBridge> self(this);
        m_scheduler.after(0, [self] {
            if (self)
                self->m_surface.restart();
        });
    } else {
        // An unknown action is answered with an error, unlike a malformed request, because here
        // the id is known to be usable.
        fail(id, QStringLiteral("Acción nativa desconocida."));
    }
}

// No usage data is an ordinary answer with "available" false, not an error. A window without data
// is left out of the result, so the page must test for each key.
void FenwaBridge::planUsage(const QString &id)
{
    const std::optional<PlanUsage> usage = m_surface.claudePlanUsage();
    if (!usage) {
        reply(id, {{QStringLiteral("available"), false}});
        return;
    }
    auto window = [this](const PlanWindow &w) {
        // The percentage is worked out against the clock at the time of the request, not copied
        // from the stored window.
        return QJsonObject{{QStringLiteral("usedPct"), ClaudePlanGauge::effectivePct(w, m_clock)},
                           {QStringLiteral("resetsAt"), epochSeconds(w.resetsAt)}};
    };
    QJsonObject result{{QStringLiteral("available"), true},
                       {QStringLiteral("updatedAt"), epochSeconds(usage->updatedAt)}};
    if (usage->fiveHour)
        result.insert(QStringLiteral("fiveHour"), window(*usage->fiveHour));
    if (usage->sevenDay)
        result.insert(QStringLiteral("sevenDay"), window(*usage->sevenDay));
    reply(id, result);
}

// The two frames go out as text from rectText(), while the task size is sent as numbers.
void FenwaBridge::status(const QString &id)
{
    const QSizeF size = m_surface.persistedTaskSize();
    reply(id, {{QStringLiteral("native"), true},
               {QStringLiteral("edge"), m_surface.edge()},
               {QStringLiteral("taskSize"),
                QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}},
               {QStringLiteral("frame"), rectText(m_surface.panelFrame())},
               {QStringLiteral("screen"), rectText(m_surface.screenFrame())}});
}

void FenwaBridge::taskSize(const QString &id, const QJsonObject &payload)
{
    const QJsonValue w = payload.value(QLatin1String("width"));
    const QJsonValue h = payload.value(QLatin1String("height"));
    // Non-finite numbers are refused before clamping, because comparisons with NaN are false and a
    // clamp need not remove it.
    if (!w.isDouble() || !h.isDouble() || !std::isfinite(w.toDouble()) || !std::isfinite(h.toDouble())) {
        fail(id, QStringLiteral("Tamaño de tareas inválido."));
        return;
    }
    // The clamped size is what gets stored, broadcast and returned, so the page may receive other
    // numbers than it asked for and should use those.
    const QSizeF size = TaskPanelDimensions::clamp(w.toDouble(), h.toDouble());
    m_surface.saveTaskSize(size);
    // The island is told its new size directly. The standalone panel is repositioned only while it
    // shows the expanded task view, the one view whose frame depends on this size.
    if (m_surface.embedded())
        m_surface.updateIslandTaskSize(size);
    else if (m_surface.expanded() && m_surface.activeView() == QLatin1String("tasks"))
        m_surface.positionWindow();
    m_surface.event({{QStringLiteral("event"), QStringLiteral("taskSize")},
                     {QStringLiteral("width"), size.width()},
                     {QStringLiteral("height"), size.height()}});
    reply(id, {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
}

// Settles the expanded flag and the view together. {"expanded": true} gives the expanded "tasks"
// view, an empty payload gives the collapsed "home", and {"expanded": true, "view": "home"} is
// collapsed as well. Embedded pages get a plain reply with no effect.
void FenwaBridge::resize(const QString &id, const QJsonObject &payload)
{
    if (m_surface.embedded()) {
        reply(id);
        return;
    }
    const QJsonValue e = payload.value(QLatin1String("expanded"));
    bool expanded = e.isBool() && e.toBool();
    const QString view = textOr(payload, "view", expanded ? QStringLiteral("tasks") : QStringLiteral("home"));
    if (view == QLatin1String("home"))
        expanded = false;
    m_surface.setExpanded(expanded);
    m_surface.setActiveView(view);
    // Dictation goes on only in the expanded task view; a change to anything else ends it.
    if (!(expanded && view == QLatin1String("tasks")))
        m_surface.stopDictation(true);
    m_surface.positionWindow();
    // Only expanding takes the keyboard focus; collapsing leaves it where it was.
    if (expanded) {
        m_surface.makePanelKeyAndFront();
        m_surface.activateApplication();
    }
    reply(id);
}

void FenwaBridge::dock(const QString &id, const QJsonObject &payload)
{
    if (m_surface.embedded()) {
        fail(id, QStringLiteral("La posición de la isla se controla desde Pebblo."));
        return;
    }
    static const QStringList edges{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                                   QStringLiteral("bottom")};
    // These names must match the raw values of DockEdge, lower case included. A missing edge is
    // refused rather than given a default.
    const std::optional<QString> edge = text(payload, "edge");
    if (!edge || !edges.contains(*edge)) {
        fail(id, QStringLiteral("Fenwa no válido."));
        return;
    }
    m_surface.setEdge(*edge);
    m_surface.savePosition();
    m_surface.positionWindow();
    // The new edge travels in a separate event without an id; the reply itself carries no data.
    m_surface.event({{QStringLiteral("event"), QStringLiteral("dock")}, {QStringLiteral("edge"), *edge}});
    reply(id);
}

// Success sends no reply from here: the id goes to the surface along with the request.
void FenwaBridge::capture(const QString &id, const QJsonObject &payload)
{
    if (m_surface.captureInFlight()) {
        fail(id, QStringLiteral("Ya hay una captura en curso."));
        return;
    }
    if (m_surface.embedded())
        m_surface.selectPanelScreen();
    // A missing scope compares unequal to "all", so it means a single screen's worth rather than
    // everything.
    m_surface.capture(id, text(payload, "scope") == QStringLiteral("all"));
}

// The keys are tried in a fixed order: "menu", then "language", then "start". A request with
// several of them acts on the first that applies.
void FenwaBridge::dictate(const QString &id, const QJsonObject &payload)
{
    // The language menu: asked for with "menu", chosen with "language".
    if (payload.value(QLatin1String("menu")).toBool()) {
        reply(id, m_surface.dictationLanguageMenu());
        return;
    }
    const QJsonValue language = payload.value(QLatin1String("language"));
    // Present but not a string, null included, is an error; only a missing key falls through to
    // starting or stopping.
    if (!language.isUndefined()) {
        if (!language.isString() || !m_surface.chooseDictationLanguage(language.toString()))
            fail(id, QStringLiteral("Ese idioma de dictado no está disponible."));
        else
            reply(id, m_surface.dictationLanguageMenu());
        return;
    }
    const QJsonValue start = payload.value(QLatin1String("start"));
    if (start.isBool() && start.toBool()) {
        // No reply here: the surface receives the id of the request that started dictation.
        m_surface.startDictation(id);
        return;
    }
    // Everything else stops dictation, whether "start" is false, missing or not a boolean.
    m_surface.stopDictation(true);
    reply(id);
}

// False covers both a script that signInScript() does not provide and one the surface could not
// start. The project root serves as the working folder.
bool FenwaBridge::openScript(const QString &fileName)
{
    const QString root = m_surface.projectRoot();
    const std::optional<QString> script = signInScript(root, fileName);
    return script && m_surface.runSignInScript(*script, root);
}

void FenwaBridge::login(const QString &id, const QJsonObject &payload)
{
    // The provider only selects between two fixed file names; text from the page does not become
    // part of a script name.
    const QString provider = textOr(payload, "provider", QStringLiteral("claude"));
    if (provider != QLatin1String("claude") && provider != QLatin1String("codex")) {
        fail(id, QStringLiteral("Proveedor no permitido."));
        return;
    }
    if (openScript(provider == QLatin1String("claude") ? QStringLiteral("Conectar-Claude.command")
                                                       : QStringLiteral("Conectar-Codex.command")))
        reply(id, {{QStringLiteral("opened"), true}});
    else
        fail(id, QStringLiteral("No se pudo abrir el inicio de sesión."));
}

// Joins two sources in sequence: the service's connector status first, then GitHub's, added under
// "github". If the service fails, its error is the answer and GitHub is not asked.
void FenwaBridge::connectorStatus(const QString &id)
{
    QPointer<FenwaBridge> self(this);
    m_surface.serviceRequest(
        QStringLiteral("/api/connectors/status"), "GET", {},
        [self, id](std::optional<QJsonObject> result, QString error) {
            if (!self)
                return;
            if (!result) {
                self->fail(id, error);
                return;
            }
            // The status is copied into the callback because `result` ends with the outer one;
            // `mutable` allows the insertion. The bridge is checked again, as it may have gone
            // between the two steps.
            self->m_surface.githubStatus([self, id, status = *result](QJsonObject github) mutable {
                if (!self)
                    return;
                status.insert(QStringLiteral("github"), github);
                self->reply(id, status);
            });
        });
}

// The three outcomes are all replies, not errors: already signed in ("opened" false, no script
// run), script opened, or script not opened ("available" false). The page has to read the fields
// to tell them apart.
void FenwaBridge::connectGitHub(const QString &id)
{
    QPointer<FenwaBridge> self(this);
    m_surface.githubStatus([self, id](QJsonObject status) {
        if (!self)
            return;
        if (status.value(QLatin1String("authenticated")).toBool()) {
            status.insert(QStringLiteral("opened"), false);
            self->reply(id, status);
        } else if (self->openScript(QStringLiteral("Conectar-GitHub.command"))) {
            self->reply(id, {{QStringLiteral("authenticated"), false},
                             {QStringLiteral("available"), true},
                             {QStringLiteral("opened"), true},
                             {QStringLiteral("message"), QStringLiteral("Completa el acceso de GitHub y vuelve a Comprobar.")}});
        } else {
            self->reply(id, {{QStringLiteral("authenticated"), false},
                             {QStringLiteral("available"), false},
                             {QStringLiteral("message"), QStringLiteral("No se pudo abrir el acceso de GitHub")}});
        }
    });
}

void FenwaBridge::connectorLogin(const QString &id, const QJsonObject &payload)
{
    const QString provider = textOr(payload, "provider", QString());
    if (provider == QLatin1String("github")) {
        connectGitHub(id);
        return;
    }
    // Each provider sets its service path, the host its sign-in page is expected on, and the
    // message for a refusal. The callback captures the last two by value, since these locals end
    // before it may run.
    QString path, host, refusal;
    if (provider == QLatin1String("google")) {
        path = QStringLiteral("/api/google/login");
        host = m_hosts.googleAccounts;
        refusal = QStringLiteral("No se pudo abrir el inicio de sesión de Google.");
    } else if (provider == QLatin1String("notion")) {
        path = QStringLiteral("/api/connectors/notion/login");
        host = m_hosts.notionMcp;
        refusal = QStringLiteral("No se pudo abrir la autorización de Notion.");
    } else {
        fail(id, QStringLiteral("Conector no permitido."));
        return;
    }
    QPointer<FenwaBridge> self(this);
    m_surface.serviceRequest(path, "POST", {}, [self, id, host, refusal](std::optional<QJsonObject> result, QString error) {
        if (!self)
            return;
        if (!result) {
            self->fail(id, error);
            return;
        }
        const QUrl url(result->value(QLatin1String("url")).toString(), QUrl::StrictMode);
        // The address comes from the service's answer, so it is checked against the expected host
        // before the surface opens it. A failed check and a failed opening give the same message.
        if (isSignInPage(url, host) && self->m_surface.openUrl(url))
            self->reply(id, {{QStringLiteral("opened"), true}});
        else
            self->fail(id, refusal);
    });
}

// The panel is hidden while the folder dialog is up and shown again before the result is examined,
// so it returns after a cancelled choice too.
void FenwaBridge::chooseProject(const QString &id)
{
    m_surface.hidePanel();
    m_surface.activateApplication();
    const std::optional<QString> folder =
        m_surface.chooseFolder(QStringLiteral("Elige el proyecto de la sesión"), QStringLiteral("Elegir proyecto"));
    m_surface.showPanel();
    if (!folder) {
        reply(id, {{QStringLiteral("cancelled"), true}});
        return;
    }
    // The name is the last path component: "/srv/app" gives "app".
    reply(id, {{QStringLiteral("path"), *folder},
               {QStringLiteral("name"), QFileInfo(*folder).fileName()},
               {QStringLiteral("cancelled"), false}});
}

void FenwaBridge::openProvider(const QString &id, const QJsonObject &payload)
{
    const QString provider = textOr(payload, "provider", QString());
    const QString name = providerName(provider);
    if (name.isEmpty()) {
        fail(id, QStringLiteral("Proveedor no compatible."));
        return;
    }
    // Looked up before launching, so a missing application gets its own message, apart from a
    // launch that fails.
    const std::optional<QString> app = m_surface.installedApplication(providerApplications(provider));
    if (!app) {
        fail(id, QStringLiteral("No encuentro ") + name
                     + QStringLiteral(".app instalada. Las sesiones de Pebblo se abren desde Chat."));
        return;
    }
    QPointer<FenwaBridge> self(this);
    m_surface.launchApplication(*app, [self, id](std::optional<QString> error) {
        if (!self)
            return;
        if (error)
            self->fail(id, *error);
        else
            self->reply(id, {{QStringLiteral("opened"), true}});
    });
}

// True means the error has already been sent, so the caller must return without another reply. A
// draft of exactly maxDraftLength passes; the message spells the limit out and has to change with
// it.
bool FenwaBridge::refuseLongDraft(const QString &id, const QString &draft)
{
    if (perceivedLength(draft) <= maxDraftLength)
        return false;
    fail(id, QStringLiteral("El borrador admite hasta 14.000 caracteres."));
    return true;
}

void FenwaBridge::openSession(const QString &id, const QString &action, const QJsonObject &payload)
{
    const std::optional<QString> path = text(payload, "path");
    // Only absolute paths are accepted; a relative one would depend on this program's working
    // directory.
    if (!path || !path->startsWith(QLatin1Char('/')) || path->contains(QChar(0))) {
        fail(id, QStringLiteral("Elige una carpeta local para la sesión."));
        return;
    }
    // The folder may have been removed since it was chosen, hence a separate message from the one
    // for an unusable path.
    if (!QFileInfo(*path).isDir()) {
        fail(id, QStringLiteral("La carpeta del proyecto ya no existe."));
        return;
    }
    const QString draft = textOr(payload, "prompt", QString());
    if (refuseLongDraft(id, draft))
        return;
    // Any action but "openClaudeSession" counts as Codex here; dispatch() sends just the two.
    const QUrl url = sessionURL(action == QLatin1String("openClaudeSession") ? SessionProvider::claude
                                                                             : SessionProvider::codex,
                                *path, draft);
    if (!url.isValid()) {
        fail(id, QStringLiteral("No se pudo preparar el enlace."));
        return;
    }
    openDeepLink(url, id);
}

// A pasted link takes precedence, and a draft sent with it is ignored. A blank link counts as
// none: "openConversation" then fails, while "openClaudeChat" starts a new chat with the optional
// draft.
void FenwaBridge::openChat(const QString &id, const QString &action, const QJsonObject &payload)
{
    const std::optional<QString> pasted = text(payload, "url");
    if (pasted && !pasted->trimmed().isEmpty()) {
        if (const std::optional<QUrl> url = conversationURL(*pasted, m_hosts))
            openDeepLink(*url, id);
        else
            fail(id, QStringLiteral("Usa un enlace de chat/proyecto de Claude o codex://threads/ seguido del identificador."));
        return;
    }
    if (action == QLatin1String("openConversation")) {
        fail(id, QStringLiteral("Pega el enlace de la conversación."));
        return;
    }
    const QString draft = textOr(payload, "prompt", QString());
    if (refuseLongDraft(id, draft))
        return;
    openDeepLink(claudeChatURL(draft, m_hosts), id);
}

// The last step shared by sessions and chats. Asking for a handler first separates "no
// application" from "the application failed". On success "sent" is false: the link has been
// opened, and no message is reported as sent.
void FenwaBridge::openDeepLink(const QUrl &url, const QString &id)
{
    if (!m_surface.hasUrlHandler(url)) {
        fail(id, QStringLiteral("No hay una aplicación instalada que abra este enlace."));
        return;
    }
    if (m_surface.openUrl(url))
        reply(id, {{QStringLiteral("opened"), true}, {QStringLiteral("sent"), false}});
    else
        fail(id, QStringLiteral("La aplicación no pudo abrir el enlace."));
}
