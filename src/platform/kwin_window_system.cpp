#include "platform/kwin_window_system.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
constexpr int callTimeoutMs = 3000;

// Shared head of both scripts: where to call back, and the window list of
// KWin 5 (clientList) or 6 (windowList).
const char scriptHead[] = R"JS(
var service = "org.pebblo.Pebblo.KWinScript";
var path = "/org/pebblo/KWinScript";
var iface = "org.pebblo.KWinScript";
function allWindows() {
    return workspace.windowList ? workspace.windowList() : workspace.clientList();
}
)JS";

const char listBody[] = R"JS(
function describe(w) {
    var g = w.frameGeometry;
    return {
        id: String(w.internalId),
        pid: w.pid || 0,
        resourceClass: String(w.resourceClass || ""),
        caption: String(w.caption || ""),
        x: g.x, y: g.y, width: g.width, height: g.height,
        minimized: !!w.minimized,
        ordinary: !!(w.normalWindow || w.dialog) && !w.desktopWindow && !w.dock,
        stacking: w.stackingOrder || 0,
        active: !!w.active
    };
}
var lastList = "";
function report() {
    var list = allWindows();
    var out = [];
    for (var i = 0; i < list.length; ++i) {
        if (list[i].deleted || list[i].managed === false)
            continue;
        out.push(describe(list[i]));
    }
    var text = JSON.stringify(out);
    if (text === lastList)
        return;
    lastList = text;
    callDBus(service, path, iface, "windowsChanged", text);
}
function reportCursor() {
    var p = workspace.cursorPos;
    callDBus(service, path, iface, "pointerMoved", JSON.stringify({x: p.x, y: p.y}));
}
// Geometry and stacking change without a workspace signal: a slow look
// catches those, the signals the rest at once.
var timer = new QTimer();
timer.interval = 200;
timer.timeout.connect(report);
timer.start();
var added = workspace.windowAdded || workspace.clientAdded;
var removed = workspace.windowRemoved || workspace.clientRemoved;
var activated = workspace.windowActivated || workspace.clientActivated;
added.connect(report);
removed.connect(report);
activated.connect(report);
workspace.cursorPosChanged.connect(reportCursor);
report();
reportCursor();
)JS";

const char raiseBody[] = R"JS(
callDBus(service, path, iface, "raiseRequest", function (id) {
    var list = allWindows();
    for (var i = 0; i < list.length; ++i) {
        if (String(list[i].internalId) !== id)
            continue;
        if (list[i].minimized)
            list[i].minimized = false;
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = list[i];
        else
            workspace.activeClient = list[i];
        return;
    }
});
)JS";

} // namespace

KWinScriptReceiver::KWinScriptReceiver(KWinWindowSystem &owner) : m_owner(owner) {}

bool KWinScriptReceiver::fromKWin() const
{
    if (!calledFromDBus())
        return true;
    QDBusConnectionInterface *bus = connection().interface();
    if (!bus)
        return false;
    const QDBusReply<QString> owner = bus->serviceOwner(kwinService);
    return owner.isValid() && owner.value() == message().service();
}

void KWinScriptReceiver::windowsChanged(const QString &json)
{
    if (fromKWin())
        m_owner.applyReport(json.toUtf8());
}

void KWinScriptReceiver::pointerMoved(const QString &json)
{
    if (!fromKWin())
        return;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    if (o.value(QLatin1String("x")).isDouble() && o.value(QLatin1String("y")).isDouble())
        m_owner.m_pointer.report(QPoint(qRound(o.value(QLatin1String("x")).toDouble()),
                                        qRound(o.value(QLatin1String("y")).toDouble())));
}

QString KWinScriptReceiver::raiseRequest()
{
    if (!fromKWin())
        return QString();
    const QString id = std::exchange(m_owner.m_pendingRaise, QString());
    // Done with: the next raise loads it again.
    QTimer::singleShot(0, &m_owner, [owner = &m_owner] { owner->unload(QLatin1String(KWinWindowSystem::raiseScriptName)); });
    return id;
}

KWinWindowSystem::KWinWindowSystem(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus)) {}

KWinWindowSystem::~KWinWindowSystem()
{
    if (!m_started)
        return;
    unload(QLatin1String(listScriptName));
    unload(QLatin1String(raiseScriptName));
    m_bus.unregisterObject(QLatin1String(objectPath));
    m_bus.unregisterService(QLatin1String(serviceName));
}

bool KWinWindowSystem::available(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> has = bus.interface()->isServiceRegistered(kwinService);
    return has.isValid() && has.value();
}

QByteArray KWinWindowSystem::listScript() { return QByteArray(scriptHead) + listBody; }
QByteArray KWinWindowSystem::raiseScript() { return QByteArray(scriptHead) + raiseBody; }

bool KWinWindowSystem::start(QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_started)
        return true;
    if (!available(m_bus))
        return fail(QStringLiteral("KWin is not on the session bus"));
    if (!m_bus.registerService(QLatin1String(serviceName)))
        return fail(QStringLiteral("the bus name %1 is taken").arg(QLatin1String(serviceName)));
    if (!m_bus.registerObject(QLatin1String(objectPath), &m_receiver, QDBusConnection::ExportScriptableSlots)) {
        m_bus.unregisterService(QLatin1String(serviceName));
        return fail(QStringLiteral("cannot export %1").arg(QLatin1String(objectPath)));
    }
    // KWin reads a script from a file; ours lives in a folder of our own.
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    m_dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/pebblo-kwin-XXXXXX"));
    m_started = m_dir->isValid();
    // A script left by a Pebblo that did not stop cleanly goes first.
    if (!m_started || !loadAndRun(QLatin1String(listScriptName), listScript(), error)) {
        m_started = false;
        m_bus.unregisterObject(QLatin1String(objectPath));
        m_bus.unregisterService(QLatin1String(serviceName));
        return m_dir->isValid() ? false : fail(QStringLiteral("no folder for the script"));
    }
    return true;
}

bool KWinWindowSystem::loadAndRun(const QString &pluginName, const QByteArray &source, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString file = m_dir->filePath(pluginName + QStringLiteral(".js"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(source) != source.size())
        return fail(QStringLiteral("cannot write %1").arg(file));
    f.close();
    unload(pluginName);
    QDBusMessage load = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                                       QStringLiteral("org.kde.kwin.Scripting"),
                                                       QStringLiteral("loadScript"));
    load << file << pluginName;
    const QDBusReply<int> id = m_bus.call(load, QDBus::Block, callTimeoutMs);
    if (!id.isValid() || id.value() < 0)
        return fail(QStringLiteral("KWin did not load the script: %1").arg(id.error().message()));
    // KWin 5.27 numbers a script by how many are loaded: once another
    // program's script is unloaded, ours may get the number, and the D-Bus
    // path, of one still running, and running that path runs the other one.
    // The Scripting object's start runs every loaded script not yet running,
    // ours whatever its number.
    QDBusMessage start = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                                        QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("start"));
    const QDBusMessage started = m_bus.call(start, QDBus::Block, callTimeoutMs);
    if (started.type() == QDBusMessage::ReplyMessage)
        return true;
    // Failing that, its own path: under /Scripting in KWin 6, at the root in 5.
    for (const QString &path : {QStringLiteral("/Scripting/Script%1").arg(id.value()), QStringLiteral("/%1").arg(id.value())}) {
        QDBusMessage run = QDBusMessage::createMethodCall(kwinService, path, QStringLiteral("org.kde.kwin.Script"),
                                                          QStringLiteral("run"));
        const QDBusMessage reply = m_bus.call(run, QDBus::Block, callTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    unload(pluginName);
    return fail(QStringLiteral("KWin did not run the script: %1").arg(started.errorMessage()));
}

void KWinWindowSystem::unload(const QString &pluginName)
{
    QDBusMessage m = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                                    QStringLiteral("org.kde.kwin.Scripting"),
                                                    QStringLiteral("unloadScript"));
    m << pluginName;
    m_bus.call(m, QDBus::Block, callTimeoutMs);
}

void KWinWindowSystem::applyReport(const QByteArray &json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isArray())
        return;
    struct Entry
    {
        WindowInfo info;
        int stacking;
    };
    QList<Entry> entries;
    std::optional<quint32> active;
    QSet<QString> seen;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QString internal = o.value(QLatin1String("id")).toString();
        if (internal.isEmpty() || seen.contains(internal))
            continue;
        seen.insert(internal);
        quint32 &id = m_ids[internal];
        if (id == 0) {
            id = m_nextId++;
            m_internal.insert(id, internal);
        }
        WindowInfo w;
        w.id = id;
        w.pid = std::max<qint64>(0, o.value(QLatin1String("pid")).toInteger());
        w.title = o.value(QLatin1String("caption")).toString();
        w.wmClass = o.value(QLatin1String("resourceClass")).toString();
        w.frame = QRect(qRound(o.value(QLatin1String("x")).toDouble()), qRound(o.value(QLatin1String("y")).toDouble()),
                        qRound(o.value(QLatin1String("width")).toDouble()),
                        qRound(o.value(QLatin1String("height")).toDouble()));
        w.minimized = o.value(QLatin1String("minimized")).toBool();
        w.ordinary = o.value(QLatin1String("ordinary")).toBool(true);
        if (o.value(QLatin1String("active")).toBool())
            active = id;
        entries.append({w, o.value(QLatin1String("stacking")).toInt()});
    }
    // KWin counts from the bottom; front-most first here.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.stacking > b.stacking; });
    // Windows gone for good lose their ids.
    for (auto it = m_ids.begin(); it != m_ids.end();) {
        if (seen.contains(it.key())) {
            ++it;
        } else {
            m_internal.remove(it.value());
            it = m_ids.erase(it);
        }
    }
    m_windows.clear();
    for (const Entry &e : entries)
        m_windows.append(e.info);
    m_active = active;
    m_reported = true;
    emit windowsChanged();
}

std::optional<WindowInfo> KWinWindowSystem::activeWindow() const
{
    if (!m_active)
        return std::nullopt;
    for (const WindowInfo &w : m_windows)
        if (w.id == *m_active)
            return w;
    return std::nullopt;
}

bool KWinWindowSystem::activate(quint32 windowId)
{
    const auto it = m_internal.constFind(windowId);
    if (!m_started || it == m_internal.constEnd())
        return false;
    // The script asks for the id once it runs: it is never part of its text.
    m_pendingRaise = *it;
    QString error;
    if (!loadAndRun(QLatin1String(raiseScriptName), raiseScript(), &error)) {
        m_pendingRaise.clear();
        return false;
    }
    return true;
}
