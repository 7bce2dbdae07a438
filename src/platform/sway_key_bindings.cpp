#include "platform/sway_key_bindings.h"

#include "platform/hot_key_service.h"
#include "platform/sway_ipc.h"

#include <QJsonArray>
#include <QJsonObject>

SwayKeyBindings::SwayKeyBindings(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath.isEmpty() ? qEnvironmentVariable("SWAYSOCK") : socketPath)
{
}

SwayKeyBindings::~SwayKeyBindings() = default;

QString SwayKeyBindings::keys(quint16 keyCode, quint32 carbon)
{
    const QString key = keysymNameForMacKeyCode(keyCode);
    if (key.isEmpty())
        return {};
    QString out;
    if (carbon & HotKeyService::carbonControl)
        out += QStringLiteral("Ctrl+");
    if (carbon & HotKeyService::carbonOption)
        out += QStringLiteral("Alt+");
    if (carbon & HotKeyService::carbonShift)
        out += QStringLiteral("Shift+");
    if (carbon & HotKeyService::carbonCmd)
        out += QStringLiteral("Mod4+");
    return out + key;
}

QString SwayKeyBindings::execCommand(const QStringList &argv)
{
    // sway takes the command as one double-quoted word and hands what is
    // inside, backslashes and all, to sh -c; before that it splits it into
    // commands at each ; or , it sees outside quotes, counting every quote
    // character, escaped or not. So each argument is a shell word in single
    // quotes, and no quote stands alone: a quote character comes from
    // printf, a backslash and a $ (sway's variables) are escaped for sh
    // outside the quotes.
    QString line;
    for (const QString &arg : argv) {
        QString word = QStringLiteral("'");
        for (const QChar c : arg) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return {};
            if (c == QLatin1Char('\''))
                word += QStringLiteral("'$(printf \\\\047)'");
            else if (c == QLatin1Char('"'))
                word += QStringLiteral("'$(printf \\\\042)'");
            else if (c == QLatin1Char('\\') || c == QLatin1Char('$'))
                word += QStringLiteral("'\\") + c + QLatin1Char('\'');
            else
                word += c;
        }
        word += QLatin1Char('\'');
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return QStringLiteral("exec \"") + line + QLatin1Char('"');
}

bool SwayKeyBindings::run(const QString &command, QString *error)
{
    if (!m_commands)
        m_commands = std::make_unique<SwayIpc>(m_socketPath, 3000);
    const auto answer = m_commands->request(SwayIpcMessage::runCommand, command.toUtf8());
    if (!answer) {
        *error = QStringLiteral("sway's IPC socket does not answer (SWAYSOCK).");
        return false;
    }
    const QJsonArray results = answer->array();
    for (const QJsonValue &r : results) {
        if (!r.toObject().value(QStringLiteral("success")).toBool()) {
            *error = QStringLiteral("sway refused \"%1\": %2")
                         .arg(command, r.toObject().value(QStringLiteral("error")).toString());
            return false;
        }
    }
    return !results.isEmpty();
}

void SwayKeyBindings::listen()
{
    if (m_events)
        return;
    // A reload (a "reload" workspace event) drops the bindings sent over IPC.
    m_events = new SwayIpcEvents({QStringLiteral("workspace")}, m_socketPath, this);
    connect(m_events, &SwayIpcEvents::event, this, [this](quint32 type, const QJsonDocument &payload) {
        if (type != SwayIpcMessage::workspaceEvent
            || payload.object().value(QStringLiteral("change")).toString() != QLatin1String("reload"))
            return;
        m_bound.clear();
        QString error;
        if (!m_wanted.isEmpty() && apply(m_wanted, &error))
            emit resent();
    });
}

bool SwayKeyBindings::apply(const QList<Binding> &bindings, QString *error)
{
    std::map<QString, std::pair<QString, QString>> next; // id to keys, command
    for (const Binding &b : bindings) {
        const QString combo = keys(b.keyCode, b.carbonModifiers);
        const QString exec = execCommand(b.argv);
        if (exec.isEmpty()) {
            *error = QStringLiteral("the program's path cannot be written into a sway binding.");
            return false;
        }
        if (!combo.isEmpty())
            next[b.id] = {combo, exec};
    }
    // Keys we bound before and bind no more, or bind to another action now.
    for (auto it = m_bound.begin(); it != m_bound.end();) {
        const auto n = next.find(it->first);
        if (n == next.end() || n->second.first != it->second) {
            if (!run(QStringLiteral("unbindsym ") + it->second, error))
                return false;
            it = m_bound.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &[id, bound] : next) {
        if (!run(QStringLiteral("bindsym ") + bound.first + QLatin1Char(' ') + bound.second, error))
            return false;
        m_bound[id] = bound.first;
    }
    m_wanted = bindings;
    listen();
    return true;
}

bool SwayKeyBindings::removeAll(QString *error)
{
    m_wanted.clear();
    for (auto it = m_bound.begin(); it != m_bound.end();) {
        if (!run(QStringLiteral("unbindsym ") + it->second, error))
            return false;
        it = m_bound.erase(it);
    }
    return true;
}
