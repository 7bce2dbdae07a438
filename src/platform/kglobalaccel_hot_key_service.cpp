#include "platform/kglobalaccel_hot_key_service.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QList>

#include <X11/keysym.h>

namespace {

const QString kService = QStringLiteral("org.kde.kglobalaccel");
const QString kPath = QStringLiteral("/kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
// setShortcut's flags: the action is there now, and the daemon's own memory
// of an earlier key does not replace the one given.
constexpr uint kSetPresent = 2;
constexpr uint kNoAutoloading = 4;

QDBusMessage call(const QString &method, const QVariantList &args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    m.setArguments(args);
    return m;
}

} // namespace

int qtKeyForMacKeyCode(quint16 keyCode, quint32 carbon)
{
    const quint32 sym = keysymForMacKeyCode(keyCode);
    if (!sym)
        return 0;
    int key = 0;
    if (sym >= XK_a && sym <= XK_z)
        key = Qt::Key_A + int(sym - XK_a);
    else if (sym >= 0x20 && sym <= 0x7e)
        key = int(sym); // Qt's codes of printable ASCII are the characters
    else if (sym >= XK_F1 && sym <= XK_F15)
        key = Qt::Key_F1 + int(sym - XK_F1);
    else {
        static const std::map<quint32, int> special = {
            {XK_Return, Qt::Key_Return}, {XK_Tab, Qt::Key_Tab},         {XK_BackSpace, Qt::Key_Backspace},
            {XK_Escape, Qt::Key_Escape}, {XK_Home, Qt::Key_Home},       {XK_End, Qt::Key_End},
            {XK_Page_Up, Qt::Key_PageUp}, {XK_Page_Down, Qt::Key_PageDown}, {XK_Delete, Qt::Key_Delete},
            {XK_Left, Qt::Key_Left},     {XK_Right, Qt::Key_Right},     {XK_Up, Qt::Key_Up},
            {XK_Down, Qt::Key_Down},
        };
        const auto it = special.find(sym);
        if (it == special.end())
            return 0;
        key = it->second;
    }
    if (carbon & HotKeyService::carbonShift)
        key |= Qt::ShiftModifier;
    if (carbon & HotKeyService::carbonControl)
        key |= Qt::ControlModifier;
    if (carbon & HotKeyService::carbonOption)
        key |= Qt::AltModifier;
    if (carbon & HotKeyService::carbonCmd)
        key |= Qt::MetaModifier;
    return key;
}

KGlobalAccelHotKeyService::KGlobalAccelHotKeyService(QDBusConnection bus, std::function<Names(quint32)> nameOf,
                                                     QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_nameOf(std::move(nameOf))
{
    qDBusRegisterMetaType<QList<int>>();
    m_bus.connect(kService, QStringLiteral("/component/") + QLatin1String(component),
                  QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("globalShortcutPressed"), this,
                  SLOT(pressed(QString, QString, qlonglong)));
}

KGlobalAccelHotKeyService::~KGlobalAccelHotKeyService()
{
    while (!m_entries.empty())
        unregisterHotKey(m_entries.begin()->first);
}

bool KGlobalAccelHotKeyService::available(const QDBusConnection &bus)
{
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
}

QStringList KGlobalAccelHotKeyService::actionId(const Names &names) const
{
    return {QString::fromLatin1(component), names.unique, QStringLiteral("Pebblo"), names.friendly};
}

std::optional<HotKeyService::Ref> KGlobalAccelHotKeyService::registerHotKey(quint16 keyCode, quint32 carbonModifiers,
                                                                           quint32 signature, quint32 id)
{
    const int key = qtKeyForMacKeyCode(keyCode, carbonModifiers);
    const Names names = m_nameOf ? m_nameOf(id) : Names{};
    if (!key || names.unique.isEmpty())
        return std::nullopt;
    for (const auto &[ref, entry] : m_entries)
        if (entry.unique == names.unique)
            return std::nullopt;
    const QStringList action = actionId(names);
    const QDBusMessage registered = m_bus.call(call(QStringLiteral("doRegister"), {action}), QDBus::Block, 3000);
    if (registered.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    const QDBusMessage set =
        m_bus.call(call(QStringLiteral("setShortcut"),
                        {action, QVariant::fromValue(QList<int>{key}), QVariant::fromValue(kSetPresent | kNoAutoloading)}),
                   QDBus::Block, 3000);
    // The daemon answers with the keys the action got: none (a 0) when
    // another program's action holds the combination.
    const QList<int> got =
        set.type() == QDBusMessage::ReplyMessage && !set.arguments().isEmpty()
            ? qdbus_cast<QList<int>>(set.arguments().constFirst())
            : QList<int>{};
    if (!got.contains(key)) {
        m_bus.call(call(QStringLiteral("unregister"), {QString::fromLatin1(component), names.unique}), QDBus::Block,
                   3000);
        return std::nullopt;
    }
    const Ref ref = ++m_next;
    m_entries[ref] = {names.unique, signature, id};
    return ref;
}

void KGlobalAccelHotKeyService::unregisterHotKey(Ref ref)
{
    const auto it = m_entries.find(ref);
    if (it == m_entries.end())
        return;
    m_bus.call(call(QStringLiteral("unregister"), {QString::fromLatin1(component), it->second.unique}), QDBus::Block,
               3000);
    m_entries.erase(it);
}

void KGlobalAccelHotKeyService::pressed(const QString &componentUnique, const QString &shortcutUnique, qlonglong)
{
    if (componentUnique != QLatin1String(component))
        return;
    for (const auto &[ref, entry] : m_entries) {
        if (entry.unique == shortcutUnique) {
            if (onPressed)
                onPressed(entry.signature, entry.id);
            return;
        }
    }
}
