/*
 * Keeps the program's shortcuts among GNOME's custom keybindings through GSettings. They live in
 * two places: a list of paths, and at each path an entry with a name, a command and a key binding.
 * apply() and removeAll() read the list, tell own paths from the user's by their prefix, change
 * only own entries and write the list back with the user's paths kept. Both first check that the
 * schemas are installed.
 */
#include "platform/gnome_key_bindings.h"

#include <QCoreApplication>

#include "platform/hot_key_service.h"

// gio's headers use "signals" as an identifier.
#undef signals
#include <gio/gio.h>

#include <memory>
#include <set>

namespace {

// Marks ownership: after a change here, entries stored under the old prefix would count as the
// user's and be left behind.
constexpr const char *kOwnPrefix = "pebblo-";

struct Unref
{
    void operator()(gpointer p) const { g_object_unref(p); }
};
using Settings = std::unique_ptr<GSettings, Unref>;

// Checked beforehand because g_settings_new() aborts the program when a schema is missing. TRUE
// searches parent sources too, and the default source itself can be null.
bool schemaInstalled(const char *id)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

// The id "a1" gives pathBase followed by "pebblo-a1/"; GSettings requires the closing slash.
QString ownPath(const QString &id)
{
    return QString::fromLatin1(GnomeKeyBindings::pathBase) + QLatin1String(kOwnPrefix) + id + QLatin1Char('/');
}

bool isOwn(const QString &path)
{
    return path.startsWith(QString::fromLatin1(GnomeKeyBindings::pathBase) + QLatin1String(kOwnPrefix));
}

QStringList readList(GSettings *list)
{
    QStringList out;
    gchar **paths = g_settings_get_strv(list, "custom-keybindings");
    for (gchar **p = paths; p && *p; ++p)
        out << QString::fromUtf8(*p);
    g_strfreev(paths);
    return out;
}

bool writeList(GSettings *list, const QStringList &paths)
{
    // raw only points into the byte arrays, so bytes has to live until the set call returns.
    std::vector<QByteArray> bytes;
    std::vector<const gchar *> raw;
    for (const QString &p : paths)
        bytes.push_back(p.toUtf8());
    for (const QByteArray &b : bytes)
        raw.push_back(b.constData());
    raw.push_back(nullptr);
    return g_settings_set_strv(list, "custom-keybindings", raw.data());
}

Settings entryAt(const QString &path)
{
    // One schema serves all entries; the path selects which one is read or written.
    return Settings(g_settings_new_with_path(GnomeKeyBindings::entrySchema, path.toUtf8().constData()));
}

void resetEntry(const QString &path)
{
    // Puts the entry's keys back to their defaults; taking its path off the list is left to the
    // caller.
    Settings entry = entryAt(path);
    for (const char *key : {"name", "command", "binding"})
        g_settings_reset(entry.get(), key);
}

bool ready(QString *error)
{
    if (GnomeKeyBindings::available())
        return true;
    *error = QCoreApplication::translate("Settings", "GNOME's keyboard settings are not installed (gnome-settings-daemon).");
    return false;
}

} // namespace

bool GnomeKeyBindings::available()
{
    return schemaInstalled(listSchema) && schemaInstalled(entrySchema);
}

QString GnomeKeyBindings::accelerator(quint16 keyCode, quint32 carbon)
{
    // Modifiers come in a fixed order before the key name, so the same combination always gives
    // the same text. A key without a name gives an empty string whatever the modifiers.
    const QString key = keysymNameForMacKeyCode(keyCode);
    if (key.isEmpty())
        return {};
    QString out;
    if (carbon & HotKeyService::carbonControl)
        out += QStringLiteral("<Control>");
    if (carbon & HotKeyService::carbonOption)
        out += QStringLiteral("<Alt>");
    if (carbon & HotKeyService::carbonShift)
        out += QStringLiteral("<Shift>");
    if (carbon & HotKeyService::carbonCmd)
        out += QStringLiteral("<Super>");
    return out + key;
}

QString GnomeKeyBindings::commandLine(const QStringList &argv)
{
    QStringList words;
    for (const QString &arg : argv) {
        // Each argument is quoted by itself before joining, so one that contains a space is still
        // one argument when the command is split again.
        gchar *quoted = g_shell_quote(arg.toUtf8().constData());
        words << QString::fromUtf8(quoted);
        g_free(quoted);
    }
    return words.join(QLatin1Char(' '));
}

bool GnomeKeyBindings::apply(const QList<Binding> &bindings, QString *error)
{
    if (!ready(error))
        return false;
    Settings list(g_settings_new(listSchema));
    const QStringList before = readList(list.get());
    QStringList after;
    // The user's paths keep their order and go first; own paths are added behind them in the order
    // of bindings.
    for (const QString &path : before)
        if (!isOwn(path))
            after << path;
    // Holds the paths written in this call. A binding skipped for want of a key name is not in it,
    // so its earlier entry is reset below.
    std::set<QString> kept;
    for (const Binding &b : bindings) {
        const QString accel = accelerator(b.keyCode, b.carbonModifiers);
        if (accel.isEmpty())
            continue; // a key GNOME has no name for gets no binding
        const QString path = ownPath(b.id);
        Settings entry = entryAt(path);
        // A set returns false when the key is not writable; the chain stops there and apply()
        // returns before touching the list.
        const bool written = g_settings_set_string(entry.get(), "name", b.name.toUtf8().constData()) &&
                             g_settings_set_string(entry.get(), "command", commandLine(b.argv).toUtf8().constData()) &&
                             g_settings_set_string(entry.get(), "binding", accel.toUtf8().constData());
        if (!written) {
            *error = QCoreApplication::translate("Settings", "GNOME's settings did not take the shortcut \"%1\".").arg(b.name);
            return false;
        }
        after << path;
        kept.insert(path);
    }
    // Entries to drop are found through the old list, since the new one no longer names them.
    for (const QString &path : before)
        if (isOwn(path) && !kept.count(path))
            resetEntry(path);
    // With the same paths in the same order nothing is written here: changing just a command
    // alters its entry, not the list.
    if (after != before && !writeList(list.get(), after)) {
        *error = QCoreApplication::translate("Settings", "GNOME's settings did not take the list of custom shortcuts.");
        return false;
    }
    // GSettings writes are asynchronous; this waits for the pending ones, so they are not lost if
    // the program exits soon after.
    g_settings_sync();
    return true;
}

bool GnomeKeyBindings::removeAll(QString *error)
{
    if (!ready(error))
        return false;
    Settings list(g_settings_new(listSchema));
    const QStringList before = readList(list.get());
    QStringList after;
    for (const QString &path : before) {
        if (isOwn(path))
            resetEntry(path);
        else
            after << path;
    }
    // Without own paths in the list both lists are equal, and the write is skipped.
    if (after != before && !writeList(list.get(), after)) {
        *error = QCoreApplication::translate("Settings", "GNOME's settings did not take the list of custom shortcuts.");
        return false;
    }
    g_settings_sync();
    return true;
}
