#pragma once

#include "platform/pointer_source.h"
#include "platform/window_system.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class KWinWindowSystem;

// The pointer as KWin's script reports it: anywhere on the desktop, over
// native Wayland windows too.
class KWinPointer final : public PointerSource
{
    Q_OBJECT
public:
    using PointerSource::PointerSource;
    std::optional<QPoint> pointer() override { return m_point; }
    void report(QPoint p)
    {
        if (m_point == p)
            return;
        m_point = p;
        emit moved();
    }

private:
    std::optional<QPoint> m_point;
};

// What the script calls on the session bus. Only KWin is listened to: a call
// from any other peer is dropped.
class KWinScriptReceiver final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pebblo.KWinScript")
public:
    explicit KWinScriptReceiver(KWinWindowSystem &owner);

public slots:
    Q_SCRIPTABLE void windowsChanged(const QString &json);
    Q_SCRIPTABLE void pointerMoved(const QString &json);
    // The window the raise script is to activate; empty when none.
    Q_SCRIPTABLE QString raiseRequest();

private:
    bool fromKWin() const;
    KWinWindowSystem &m_owner;
};

// Other programs' windows in a Plasma Wayland session, where XWayland lists
// only our own: a small script of ours loaded into KWin (org.kde.KWin's
// Scripting interface) reports the window list and the pointer over D-Bus,
// and a second one raises a window. The scripts' text is fixed: titles,
// classes and ids only ever travel as D-Bus arguments.
class KWinWindowSystem final : public QObject, public WindowSystem
{
    Q_OBJECT
public:
    static constexpr const char *serviceName = "org.pebblo.Pebblo.KWinScript";
    static constexpr const char *objectPath = "/org/pebblo/KWinScript";
    static constexpr const char *listScriptName = "pebblo-windows";
    static constexpr const char *raiseScriptName = "pebblo-raise";

    explicit KWinWindowSystem(QDBusConnection bus, QObject *parent = nullptr);
    ~KWinWindowSystem() override;

    // Whether KWin answers on the bus.
    static bool available(const QDBusConnection &bus);
    // Loads and runs the listing script; false (with the reason) when KWin
    // refuses it or our name cannot be had.
    bool start(QString *error = nullptr);
    bool started() const { return m_started; }
    // Whether the script has reported the list at least once.
    bool reported() const { return m_reported; }

    QList<WindowInfo> windows() const override { return m_windows; }
    std::optional<WindowInfo> activeWindow() const override;
    bool activate(quint32 windowId) override;

    KWinPointer &pointer() { return m_pointer; }

    // The script's report, front-most first; ids stay with a window across
    // reports. Entries that do not parse are skipped.
    void applyReport(const QByteArray &json);

    // The scripts' text, as loaded.
    static QByteArray listScript();
    static QByteArray raiseScript();

signals:
    void windowsChanged();

private:
    friend class KWinScriptReceiver;
    bool loadAndRun(const QString &pluginName, const QByteArray &source, QString *error);
    void unload(const QString &pluginName);

    QDBusConnection m_bus;
    KWinScriptReceiver m_receiver{*this};
    KWinPointer m_pointer;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_started = false;
    bool m_reported = false;
    QList<WindowInfo> m_windows;
    std::optional<quint32> m_active;
    QHash<QString, quint32> m_ids; // KWin's internal id to ours
    QHash<quint32, QString> m_internal;
    quint32 m_nextId = 1;
    QString m_pendingRaise;
};
