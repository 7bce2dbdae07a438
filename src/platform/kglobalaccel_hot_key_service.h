#pragma once

#include "platform/hot_key_service.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

// Hot keys through KDE's shortcut daemon (org.kde.kglobalaccel on the
// session bus): in a Plasma Wayland session no program can grab a key, and
// the daemon hands presses on as its component's globalShortcutPressed.
class KGlobalAccelHotKeyService final : public QObject, public HotKeyService
{
    Q_OBJECT
public:
    static constexpr const char *component = "pebblo";

    // The action's unique name and the name the desktop's settings show.
    struct Names
    {
        QString unique;
        QString friendly;
    };
    // nameOf: the names of a hot-key identifier's action.
    KGlobalAccelHotKeyService(QDBusConnection bus, std::function<Names(quint32 id)> nameOf, QObject *parent = nullptr);
    ~KGlobalAccelHotKeyService() override;

    // Whether the daemon is on the bus.
    static bool available(const QDBusConnection &bus);

    std::optional<Ref> registerHotKey(quint16 keyCode, quint32 carbonModifiers, quint32 signature,
                                      quint32 id) override;
    void unregisterHotKey(Ref ref) override;

private slots:
    void pressed(const QString &componentUnique, const QString &shortcutUnique, qlonglong timestamp);

private:
    struct Entry
    {
        QString unique;
        quint32 signature;
        quint32 id;
    };
    QStringList actionId(const Names &names) const;

    QDBusConnection m_bus;
    std::function<Names(quint32)> m_nameOf;
    Ref m_next = 0;
    std::map<Ref, Entry> m_entries;
};

// The Qt key code (Qt::Key with Qt's modifier bits) of a macOS key code and
// Carbon modifiers, or 0 when the key has no counterpart here.
int qtKeyForMacKeyCode(quint16 keyCode, quint32 carbonModifiers);
