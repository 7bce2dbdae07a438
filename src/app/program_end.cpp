#include "app/program_end.h"

#include "app/desktop_nubbo_controller.h"
#include "hooks/hook_server.h"
#include "music/music_controller.h"
#include "music/spotify_controller.h"
#include "platform/app_log.h"
#include "platform/app_registry.h"
#include "state/sound_engine.h"
#include "workspace/pebblo_workspace.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include <unistd.h>

void endSharedServices()
{
    // The web page and its profile first: the engine's threads end with them.
    PebbloWorkspace::shared().shutDown();
    // No connection thread may post to the main thread past this point.
    HookServer::shared().stop();
    // The audio sink and its mixer belong to the multimedia back end, which
    // goes with the application.
    SoundEngine::shared().release();
    SpotifyController::setShared(nullptr);
    MusicController::setShared(nullptr);
    AppRegistry::setShared(nullptr);
    DesktopNubboController::setShared(nullptr);
}

namespace {

std::atomic<xcb_connection_t *> watchedConnection{nullptr};
std::atomic<bool> leaving{false};
std::thread::id mainThread;
QtMessageHandler previousHandler = nullptr;
std::function<void()> *beforeLeavingWork = nullptr;

void leaveForLostDisplay()
{
    appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("The connection to the X server broke: Pebblo ends."));
    if (beforeLeavingWork && *beforeLeavingWork)
        (*beforeLeavingWork)();
    std::fflush(nullptr);
    ::_exit(LostDisplayWatch::exitCode);
}

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
    // Qt warns of the broken connection on the main thread, then calls exit().
    xcb_connection_t *connection = watchedConnection.load();
    if (!connection || std::this_thread::get_id() != mainThread || !xcb_connection_has_error(connection))
        return;
    if (leaving.exchange(true))
        return;
    leaveForLostDisplay();
}

} // namespace

LostDisplayWatch::LostDisplayWatch(std::function<void()> beforeLeaving)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    mainThread = std::this_thread::get_id();
    beforeLeavingWork = new std::function<void()>(std::move(beforeLeaving));
    previousHandler = qInstallMessageHandler(&watchMessages);
    watchedConnection.store(x11->connection());
}

LostDisplayWatch::~LostDisplayWatch()
{
    if (!watchedConnection.exchange(nullptr))
        return;
    qInstallMessageHandler(previousHandler);
    delete beforeLeavingWork;
    beforeLeavingWork = nullptr;
}
