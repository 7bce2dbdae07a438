#pragma once

#include "platform/desktop_key_bindings.h"

#include <QObject>

#include <map>
#include <memory>

class SwayIpc;
class SwayIpcEvents;

// sway's bindings, sent as bindsym commands over its IPC socket: the user's
// config file is never edited. sway forgets them when it reloads its config,
// so they are sent again then.
class SwayKeyBindings final : public QObject, public DesktopKeyBindings
{
    Q_OBJECT
public:
    // The socket named by SWAYSOCK when `socketPath` is empty.
    explicit SwayKeyBindings(const QString &socketPath = QString(), QObject *parent = nullptr);
    ~SwayKeyBindings() override;

    QString desktopName() const override { return QStringLiteral("sway"); }
    bool apply(const QList<Binding> &bindings, QString *error) override;
    bool removeAll(QString *error) override;

    // "Ctrl+Alt+a", or empty for a key sway cannot name.
    static QString keys(quint16 keyCode, quint32 carbonModifiers);
    // The exec command that runs argv: quoted for sway and then for the
    // shell sway hands it to; empty when an argument cannot be written so.
    static QString execCommand(const QStringList &argv);

signals:
    // After sway reloaded its config and ours were sent again.
    void resent();

private:
    bool run(const QString &command, QString *error);
    void listen();

    QString m_socketPath;
    std::unique_ptr<SwayIpc> m_commands;
    SwayIpcEvents *m_events = nullptr;
    std::map<QString, QString> m_bound; // id to keys
    QList<Binding> m_wanted;
};
