// links: pebblo_island Qt6::Quick
// From a hook event arriving on the socket to the island's frame that shows
// it: a coding agent's permission request is written to a real hook
// server's socket, and the clock stops at the first frame, rendered
// offscreen, whose scene was taken after the approval card's command text
// changed to the new request. The median of 100 events is reported as
// "median_ms".

#include "state/island_notifications.h"
#include "hooks/hook_server.h"
#include "island/island_kit.h"
#include "island/session_actions.h"
#include "island/session_view_types.h"
#include "platform/memory_settings_store.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#undef emit

namespace {

// Measures a request from socket write to swapped frame with the real parts joined in one process:
// the hook server, the app state, the session actions and a QQuickView that holds the approval
// card. In each iteration the GUI loop sends a request, pumps events until the card's text
// matches, and then waits for a frame that took its scene after that. Three atomics carry the
// request's serial from the GUI loop through the sync to the swap. The request is then denied so
// that the next can follow, and a silent SoundEngine replaces playback.
class QuietSound : public SoundEngine
{
public:
    void play(const QString &) override {}
};

// Searches depth first over the visual children, the item itself included, and returns the first
// match or null. item must not be null, as it is read at once.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

int connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // addr is zeroed and the copy stops one byte short of sun_path's end, so the path stays
    // NUL-terminated.
    std::memcpy(addr.sun_path, p.constData(), std::min<size_t>(size_t(p.size()), sizeof addr.sun_path - 1));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void BM_HookEventToFrame(benchmark::State &st)
{
    QTemporaryDir dir;
    MemorySettingsStore settings;
    QuietSound sound;
    AppState::Dependencies deps;
    deps.settings = &settings;
    deps.sound = &sound;
    deps.statusLineInstalled = [] { return false; };
    auto state = AppState::create(std::move(deps));
    NotificationCenter center;
    HookServer::Config config;
    config.supportDir = dir.path() + QStringLiteral("/Brimlet");
    config.state = state.get();
    config.sound = &sound;
    config.notifications = &center;
    HookServer server(config);
    server.start();
    if (!server.waitUntilReady()) {
        st.SkipWithError("hook server did not start");
        return;
    }
    DesktopSessionActions::Services services;
    services.hooks = &server;
    services.state = state.get();
    services.notifications = &center;
    DesktopSessionActions actions(services);
    SessionViewServices::install(state.get(), &actions, &center);
    registerSessionViewTypes();

    QQuickView view;
    // The types have to be registered before setSource, which loads a file that imports
    // Pebblo.Island.
    registerIslandTypes(view.engine());
    const QString host = dir.filePath(QStringLiteral("Host.qml"));
    {
        // f closes at the end of this block, which flushes the text to the file before the view
        // loads it.
        QFile f(host);
        f.open(QIODevice::WriteOnly);
        f.write("import QtQuick\nimport Pebblo.Island\nApprovalView {}\n");
    }
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(host));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        st.SkipWithError("approval view did not load");
        return;
    }
    view.resize(620, 98);
    view.show();
    QQuickItem *code = findItem(view.rootObject(), QStringLiteral("codeText"));
    if (!code) {
        st.SkipWithError("no command text");
        return;
    }

    // Frame bookkeeping: the scene of a frame is taken while the GUI thread
    // waits (beforeSynchronizing); the frame is on screen at frameSwapped.
    std::atomic<int> changed{0};  // serial of the last command text shown
    std::atomic<int> synced{0};   // serial whose text the last sync took
    std::atomic<int> swapped{0};  // serial of the last frame swapped
    // A direct connection runs the lambda at the moment of the signal, while the GUI thread is
    // blocked. If the text of request 5 arrives just after a sync, that frame still swaps as 4 and
    // the wait goes on to the next one.
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] { synced = changed.load(); },
                     Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = synced.load(); },
                     Qt::DirectConnection);

    QJsonObject payload{{"hook_event_name", "PermissionRequest"},
                        {"session_id", "bench-session"},
                        {"cwd", "/home/u/project"},
                        {"term_program", "vscode"},
                        {"tool_name", "Bash"}};
    std::vector<double> samples;
    int serial = 0;
    std::vector<int> held;
    for (auto _ : st) {
        ++serial;
        // A different command each time keeps the last card's text from passing for the new one.
        const QString command = QStringLiteral("echo event-%1 > out.txt").arg(serial);
        payload.insert("tool_input", QJsonObject{{"command", command}, {"description", "bench"}});
        const QByteArray line = QJsonDocument(payload).toJson(QJsonDocument::Compact) + '\n';
        const int fd = connectTo(server.socketPath());
        if (fd < 0) {
            st.SkipWithError("cannot connect");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
        bool shown = false;
        while (timer.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (!shown && code->property("text").toString() == command) {
                shown = true;
                changed = serial;
            }
            if (shown && swapped.load() == serial)
                break;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        st.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
        // The descriptor is kept before the check below, so that the closing pass after the loop
        // covers it on failure too, and the client stays connected while its request is answered.
        held.push_back(fd);
        if (swapped.load() != serial) {
            st.SkipWithError("the frame never showed the request");
            break;
        }
        // Answer it, so that the next request starts from a quiet card.
        server.sendApprovalDecision(QStringLiteral("deny"));
        QCoreApplication::processEvents();
    }
    for (int fd : held)
        ::close(fd);
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        // With 100 sorted samples this is index 50, the upper of the two middle values, and p90 is
        // index 90; both indexes stay below the size for any non-empty list.
        st.counters["median_ms"] = samples[samples.size() / 2];
        st.counters["p90_ms"] = samples[samples.size() * 9 / 10];
        st.counters["max_ms"] = samples.back();
    }
    server.stop();
    // The services were given pointers to locals of this function, so they are cleared before
    // those go.
    SessionViewServices::install(nullptr, nullptr);
}
BENCHMARK(BM_HookEventToFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the variable when QGuiApplication is built, so the default is set first; a value
    // from the caller wins.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
