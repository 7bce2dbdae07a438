// Everything the bytes of one hook connection reach: the line framing, the
// JSON decoding and dispatch, and the handlers of events, status lines,
// permission requests and questions on a real AppState, with the held
// connections answered, timed out or dropped by the peer.
//
// Input: two control bytes, then the connection's bytes.
//   byte 0: bits 0-5 chunk size - 1 of the reads; bit 6 a 64-byte line limit
//           (to reach the oversize path); bit 7 terminal cards on
//   byte 1: how a held request ends (answer, deny, ask, time-out, hang-up,
//           card gone, nothing) and whether the island is expanded

#include "state/island_notifications.h"
#include "hooks/hook_line_reader.h"
#include "hooks/hook_request.h"
#include "hooks/hook_server.h"
#include "model/ask_question.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace {

struct World
{
    MemorySettingsStore settings;
    VirtualTime time;
    NotificationCenter notifications;
    std::unique_ptr<AppState> state;
    std::unique_ptr<HookServer> server;
    int inputs = 0;

    void rebuild()
    {
        server.reset();
        state.reset();
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(std::move(deps));
        HookServer::Config config;
        config.supportDir = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Brimlet");
        config.scheduler = &time;
        config.clock = &time;
        config.state = state.get();
        config.notifications = &notifications;
        server = std::make_unique<HookServer>(config);
        inputs = 0;
    }
};

World *g_world = nullptr;
QByteArray *g_root = nullptr;

void removeRoot()
{
    if (g_root)
        QDir(QString::fromLocal8Bit(*g_root)).removeRecursively();
}

void settle()
{
    QCoreApplication::processEvents();
    // Outside exec() deferred deletes (ended watchers) need a push.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    char tmpl[] = "/tmp/pebblo-fuzz-XXXXXX";
    const char *root = ::mkdtemp(tmpl);
    if (!root)
        std::abort();
    const QByteArray base(root);
    g_root = new QByteArray(base);
    std::atexit(removeRoot);
    setenv("HOME", base.constData(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    setenv("XDG_STATE_HOME", (base + "/state").constData(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QCoreApplication(*argc, *argv);
    g_world = new World;
    for (const char *key : {"googleTasksPillsMigration", "tasksPillMigration", "recorderPillMigration"})
        g_world->settings.setBool(QString::fromLatin1(key), true);
    g_world->rebuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    World &w = *g_world;
    if (++w.inputs > 400)
        w.rebuild(); // keeps the task list and diff store small
    const uint8_t shape = data[0];
    const uint8_t ending = data[1];
    data += 2;
    size -= 2;

    // Framing, in reads of the chosen size, as the connection thread does.
    HookLineReader reader((shape & 0x40) ? 64 : HookServer::maxPayload);
    const size_t chunk = (shape & 0x3F) + 1;
    for (size_t at = 0; at < size; at += chunk) {
        if (reader.feed(reinterpret_cast<const char *>(data) + at, std::min(chunk, size - at)))
            break;
    }
    const HookRequest request = HookRequest::classify(reader.line());

    w.settings.setBool(QStringLiteral("terminalCardsEnabled"), shape & 0x80);
    w.settings.setBool(QStringLiteral("hermesApprovalsEnabled"), ending & 0x40);
    w.state->setMode((ending & 0x80) ? IslandMode::expanded : IslandMode::hidden);
    HookServer &server = *w.server;

    // The pure helpers on whatever tool the payload names.
    const QString tool = request.payload.value(QLatin1String("tool_name")).toString();
    const QJsonObject input = request.payload.value(QLatin1String("tool_input")).toObject();
    (void)HookServer::localizedStep(tool, input);
    (void)HookServer::buildFileDiff(tool, input);
    (void)HookServer::approvalInputKey(input);

    int pair[2] = {-1, -1};
    auto heldConnection = [&]() -> int {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            std::abort();
        return pair[0];
    };

    switch (request.kind) {
    case HookRequest::Kind::Invalid:
        break;
    case HookRequest::Kind::StatusLine:
        server.processStatusLine(request.payload);
        break;
    case HookRequest::Kind::Event:
        server.processEvent(request.eventName, request.payload);
        break;
    case HookRequest::Kind::PermissionRequest:
        server.processPermissionRequest(heldConnection(), request.payload);
        break;
    case HookRequest::Kind::Question: {
        const auto parsed = AskQuestion::parse(input);
        if (parsed)
            server.processQuestionRequest(heldConnection(), *parsed, request.payload);
        break;
    }
    }
    settle();

    switch (ending & 0x07) {
    case 0:
        if (const auto question = w.state->pendingQuestion()) {
            QList<QStringList> selections;
            for (const AskQuestionItem &item : question->questions)
                selections.append(item.options.isEmpty() ? QStringList() : QStringList{item.options.first().label});
            server.sendQuestionAnswers(AskQuestion::buildAnswers(question->questions, selections));
        }
        server.sendApprovalDecision(QStringLiteral("allow"));
        break;
    case 1:
        server.sendApprovalDecision(QStringLiteral("deny"));
        server.sendQuestionAsk();
        break;
    case 2:
        w.time.advance(121000); // every wait runs out
        break;
    case 3:
        if (pair[1] >= 0) {
            ::close(pair[1]); // the relay hangs up
            pair[1] = -1;
        }
        settle();
        break;
    case 4:
        server.releaseQuestionFD();
        break;
    default:
        break; // left held; the next request replaces it
    }
    w.time.advance(6000); // Stop follow-ups and note collapses
    settle();
    if (pair[1] >= 0)
        ::close(pair[1]);
    return 0;
}
