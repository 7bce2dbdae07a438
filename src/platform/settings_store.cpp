/*
 * Reduces setting values to seven kinds and keeps them in a JSON file that is replaced whole on a
 * write. A change is normalised, put in m_values under m_mutex and counted in m_generation;
 * markDirty() then writes at once or wakes the writer thread, which gathers a burst first. Either
 * way writeNow() does the work: it merges edits made to the file from outside, encodes a snapshot
 * and swaps the new file in. m_writeMutex covers a whole write and is taken before m_mutex, which
 * is held only for access to the values, so readers do not wait for the disk.
 */
#include "platform/settings_store.h"

#include "platform/app_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

// These names are the "kind" strings in the file. Changing one makes entries already saved under
// the old name undecodable.
QString settingKindName(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Bool: return QStringLiteral("bool");
    case SettingKind::Int: return QStringLiteral("int");
    case SettingKind::Double: return QStringLiteral("double");
    case SettingKind::Text: return QStringLiteral("text");
    case SettingKind::Data: return QStringLiteral("data");
    case SettingKind::Array: return QStringLiteral("array");
    case SettingKind::Map: return QStringLiteral("map");
    }
    return {};
}

static std::optional<SettingKind> kindFromName(const QString &name)
{
    // Searches through settingKindName(), so the two directions cannot drift apart. A new kind
    // must be added to this list too, or its entries could be written but not read back.
    for (SettingKind k : {SettingKind::Bool, SettingKind::Int, SettingKind::Double, SettingKind::Text,
                          SettingKind::Data, SettingKind::Array, SettingKind::Map}) {
        if (settingKindName(k) == name)
            return k;
    }
    return std::nullopt;
}

// ---- SettingsStore -------------------------------------------------------

std::optional<QVariant> SettingsStore::normalised(const QVariant &value)
{
    // Narrows the many Qt types to the seven that kindOf() names directly. Containers are handled
    // by recursion, and one element without a normal form rejects the whole container rather than
    // being dropped from it.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return QVariant(value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        // Integers are kept as signed 64-bit: 9223372036854775807 passes, and one more is refused
        // instead of wrapping to a negative number.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QVariant(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no form for NaN or infinity, so such a value could not be read back as a
        // double.
        if (!std::isfinite(d))
            return std::nullopt;
        return QVariant(d);
    }
    case QMetaType::QString:
        return value;
    case QMetaType::QByteArray:
        return value;
    // A string list becomes a plain variant list, so that there is only one array type to compare,
    // encode and look up.
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &s : value.toStringList())
            list.append(QVariant(s));
        return QVariant(list);
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &e : value.toList()) {
            auto n = normalised(e);
            if (!n)
                return std::nullopt;
            list.append(*n);
        }
        return QVariant(list);
    }
    case QMetaType::QVariantMap:
    // A hash is turned into a map for the same reason, and its keys come out sorted.
    case QMetaType::QVariantHash: {
        QVariantMap map;
        if (value.typeId() == QMetaType::QVariantMap) {
            const QVariantMap in = value.toMap();
            for (auto it = in.begin(); it != in.end(); ++it) {
                auto n = normalised(it.value());
                if (!n)
                    return std::nullopt;
                map.insert(it.key(), *n);
            }
        } else {
            const QVariantHash in = value.toHash();
            for (auto it = in.begin(); it != in.end(); ++it) {
                auto n = normalised(it.value());
                if (!n)
                    return std::nullopt;
                map.insert(it.key(), *n);
            }
        }
        return QVariant(map);
    }
    default:
        return std::nullopt;
    }
}

std::optional<SettingKind> SettingsStore::kindOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return SettingKind::Bool;
    case QMetaType::LongLong: return SettingKind::Int;
    case QMetaType::Double: return SettingKind::Double;
    case QMetaType::QString: return SettingKind::Text;
    case QMetaType::QByteArray: return SettingKind::Data;
    case QMetaType::QVariantList: return SettingKind::Array;
    case QMetaType::QVariantMap: return SettingKind::Map;
    default: {
        // Any other type is judged by its normal form: an Int 5 becomes LongLong 5 and so
        // SettingKind::Int. The check for an unchanged type keeps the recursion from running for
        // ever.
        auto n = normalised(value);
        if (!n || n->typeId() == value.typeId())
            return std::nullopt;
        return kindOf(*n);
    }
    }
}

std::optional<SettingKind> SettingsStore::kind(const QString &key) const
{
    // value() is the subclass's own and does its own locking; this method only looks at the copy
    // it gets back.
    const auto v = value(key);
    if (!v)
        return std::nullopt;
    return kindOf(*v);
}

namespace {
// Matches the stored type exactly and converts nothing: a stored integer 1 is neither a bool nor a
// double here. T must be the C++ type that belongs to the given meta type, with qint64 for
// LongLong.
template <typename T>
std::optional<T> typed(const std::optional<QVariant> &v, QMetaType::Type type)
{
    if (!v || v->typeId() != type)
        return std::nullopt;
    return v->value<T>();
}
} // namespace

std::optional<bool> SettingsStore::boolValue(const QString &key) const
{
    return typed<bool>(value(key), QMetaType::Bool);
}

std::optional<qint64> SettingsStore::intValue(const QString &key) const
{
    return typed<qint64>(value(key), QMetaType::LongLong);
}

std::optional<double> SettingsStore::doubleValue(const QString &key) const
{
    return typed<double>(value(key), QMetaType::Double);
}

// Unlike doubleValue(), this also takes a stored integer, so 2 and 2.0 both give 2.0. Integers
// beyond 2^53 may be rounded by the conversion.
std::optional<double> SettingsStore::numberValue(const QString &key) const
{
    const auto v = value(key);
    if (!v)
        return std::nullopt;
    if (v->typeId() == QMetaType::Double)
        return v->toDouble();
    if (v->typeId() == QMetaType::LongLong)
        return double(v->toLongLong());
    return std::nullopt;
}

std::optional<QString> SettingsStore::textValue(const QString &key) const
{
    return typed<QString>(value(key), QMetaType::QString);
}

std::optional<QByteArray> SettingsStore::dataValue(const QString &key) const
{
    return typed<QByteArray>(value(key), QMetaType::QByteArray);
}

std::optional<QVariantList> SettingsStore::arrayValue(const QString &key) const
{
    return typed<QVariantList>(value(key), QMetaType::QVariantList);
}

std::optional<QVariantMap> SettingsStore::mapValue(const QString &key) const
{
    return typed<QVariantMap>(value(key), QMetaType::QVariantMap);
}

// ---- file form -----------------------------------------------------------

namespace {

// Turns a value into an object with its kind beside it, so that 5 becomes {"kind": "int", "value":
// 5}. Elements of arrays and maps are encoded the same way, each with its own kind. The value must
// be normalised already, because the result of kindOf() is used without a check; m_values holds
// only values that came through normalised() or decodeEntry().
QJsonObject encodeEntry(const QVariant &v)
{
    const SettingKind k = *SettingsStore::kindOf(v);
    QJsonObject o;
    o.insert(QStringLiteral("kind"), settingKindName(k));
    switch (k) {
    case SettingKind::Bool: o.insert(QStringLiteral("value"), v.toBool()); break;
    case SettingKind::Int: o.insert(QStringLiteral("value"), QJsonValue(v.toLongLong())); break;
    case SettingKind::Double: o.insert(QStringLiteral("value"), v.toDouble()); break;
    case SettingKind::Text: o.insert(QStringLiteral("value"), v.toString()); break;
    case SettingKind::Data:
        // JSON text cannot hold arbitrary bytes; base64 is pure ASCII, so Latin-1 carries it
        // unchanged.
        o.insert(QStringLiteral("value"), QString::fromLatin1(v.toByteArray().toBase64()));
        break;
    case SettingKind::Array: {
        QJsonArray a;
        for (const QVariant &e : v.toList())
            a.append(encodeEntry(e));
        o.insert(QStringLiteral("value"), a);
        break;
    }
    case SettingKind::Map: {
        QJsonObject m;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            m.insert(it.key(), encodeEntry(it.value()));
        o.insert(QStringLiteral("value"), m);
        break;
    }
    }
    return o;
}

// The reverse of encodeEntry(). The JSON type must fit the stated kind, and one bad element makes
// the whole array or map undecodable, so a container is never returned with holes in it.
std::optional<QVariant> decodeEntry(const QJsonValue &entry, int depth = 0)
{
    // The limit bounds the recursion for a file nested very deeply: the outermost entry has depth
    // 0, depth 64 still decodes, and depth 65 fails the entire entry.
    if (depth > 64 || !entry.isObject())
        return std::nullopt;
    const QJsonObject o = entry.toObject();
    const auto kind = kindFromName(o.value(QStringLiteral("kind")).toString());
    const QJsonValue v = o.value(QStringLiteral("value"));
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case SettingKind::Bool:
        if (!v.isBool())
            return std::nullopt;
        return QVariant(v.toBool());
    case SettingKind::Int: {
        if (!v.isDouble())
            return std::nullopt;
        // Integers keep all 64 bits; a number with a fraction is no int.
        const QVariant raw = v.toVariant();
        if (raw.typeId() == QMetaType::LongLong)
            return raw;
        // A whole number held as a double is taken up to 2^53, the range in which a double holds
        // every integer exactly. So 5.0 gives 5, while 2.5 is refused.
        const double d = v.toDouble();
        if (d != std::floor(d) || std::fabs(d) > 9007199254740992.0)
            return std::nullopt;
        return QVariant(qint64(d));
    }
    case SettingKind::Double:
        // isDouble() is true for every JSON number, so a double that stands in the file as 3 still
        // comes back as a double: the stored kind decides, not the way the number is written.
        if (!v.isDouble())
            return std::nullopt;
        return QVariant(v.toDouble());
    case SettingKind::Text:
        if (!v.isString())
            return std::nullopt;
        return QVariant(v.toString());
    case SettingKind::Data: {
        if (!v.isString())
            return std::nullopt;
        // Without the abort option, characters outside base64 would be skipped and the entry would
        // decode to different bytes instead of failing.
        auto r = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return std::nullopt;
        return QVariant(*r);
    }
    case SettingKind::Array: {
        if (!v.isArray())
            return std::nullopt;
        QVariantList list;
        for (const QJsonValue &e : v.toArray()) {
            auto d = decodeEntry(e, depth + 1);
            if (!d)
                return std::nullopt;
            list.append(*d);
        }
        return QVariant(list);
    }
    case SettingKind::Map: {
        if (!v.isObject())
            return std::nullopt;
        QVariantMap map;
        const QJsonObject m = v.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            auto d = decodeEntry(it.value(), depth + 1);
            if (!d)
                return std::nullopt;
            map.insert(it.key(), *d);
        }
        return QVariant(map);
    }
    }
    return std::nullopt;
}

// Finds a free name beside the file. When the name with the time stamp is taken, as with two
// incidents in one second, it tries the same name with -2, then -3, and so on.
QString asideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

// Identifies the state of the file for takeUpOutsideChange(). Replacing the file by a rename
// changes the inode, and an edit that puts the old mtime back still moves the ctime. When stat()
// fails, the stamp keeps its default values.
JsonSettingsStore::FileStamp stampOf(const QString &path)
{
    JsonSettingsStore::FileStamp s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    // Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005. Two edits
    // within the same second can thus still differ.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// The settings file as read from disk.
struct FileContents
{
    enum class Outcome { absent, unreadable, corrupt, readable };
    Outcome outcome = Outcome::absent;
    QString problem;                 // unreadable or corrupt: why
    QHash<QString, QVariant> values; // readable: its readable entries
    QStringList bad;                 // readable: the keys of the others
};

FileContents readSettingsFile(const QString &path, qint64 maxBytes)
{
    FileContents c;
    QFile file(path);
    if (!file.exists())
        return c;
    QJsonDocument doc;
    // Checked before the file is opened, so an oversized file is never read into memory. It counts
    // as corrupt and is treated like one that does not parse; a file of exactly maxBytes is still
    // read.
    if (file.size() > maxBytes) {
        c.outcome = FileContents::Outcome::corrupt;
        c.problem = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return c;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        c.outcome = FileContents::Outcome::unreadable;
        c.problem = file.errorString();
        return c;
    }
    QJsonParseError err;
    doc = QJsonDocument::fromJson(file.readAll(), &err);
    file.close();
    // Assumed corrupt until both the parse and the check for the "values" object have passed, so
    // the early returns below need to set only the problem.
    c.outcome = FileContents::Outcome::corrupt;
    if (err.error != QJsonParseError::NoError) {
        c.problem = err.errorString() + QStringLiteral(" at offset ") + QString::number(err.offset);
        return c;
    }
    if (!doc.isObject() || !doc.object().value(QStringLiteral("values")).isObject()) {
        c.problem = QStringLiteral("no \"values\" object");
        return c;
    }
    c.outcome = FileContents::Outcome::readable;
    const QJsonObject values = doc.object().value(QStringLiteral("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        // An entry that does not decode costs only itself: its key goes into the list of bad ones
        // and the rest are kept.
        auto v = decodeEntry(it.value());
        if (v)
            c.values.insert(it.key(), *v);
        else
            c.bad.append(it.key());
    }
    return c;
}

// Writes the whole file under a temporary name beside it and renames it into
// place, so that a reader sees the old file or the new one. The cause of a
// failure as the system words it, or empty.
QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    // The temporary file is in the same directory because rename() cannot cross file systems.
    // mkostemp() replaces the six X in this buffer, so afterwards it holds the real name for
    // rename() and unlink().
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int error = 0;
    if (::fchmod(fd, 0600) != 0)
        error = errno;
    // write() may take only part of the data, so each round goes on from what is done. An
    // interrupted call is repeated. A result of 0 sets no errno and is reported as a full disk,
    // which also keeps the loop from spinning.
    for (qsizetype done = 0; !error && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    // The data must reach the disk before the rename. Otherwise a crash could leave the final name
    // pointing at an incomplete file.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // close() can still report a write error, but the first error is the one that is kept. The
    // descriptor is closed on the failure path as well.
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return {};
}

void logSettings(const QString &message)
{
    qWarning().noquote() << "settings:" << message;
    appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("settings: ") + message);
}

} // namespace

// ---- JsonSettingsStore ---------------------------------------------------

QString JsonSettingsStore::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path would make the file depend on the working directory, so it is ignored just
    // like an empty one.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Pebblo/settings.json");
}

// A negative delay counts as 0, which means that each change is written in the caller's thread.
// Loading comes before the thread is started, which is why load() can set the members without
// locking.
JsonSettingsStore::JsonSettingsStore(QString path, int coalesceMs)
    : m_path(std::move(path)), m_coalesceMs(coalesceMs < 0 ? 0 : coalesceMs)
{
    load();
    if (m_coalesceMs > 0)
        m_writer = std::thread([this] { writerLoop(); });
}

JsonSettingsStore::~JsonSettingsStore()
{
    if (m_writer.joinable()) {
        {
            // Set under the mutex that the writer waits with, so that the writer cannot test
            // m_stop, miss the change and then sleep through the notification.
            std::lock_guard g(m_wakeMutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_writer.join();
    }
    // Runs after the join, when the writer thread is gone, and saves what it left pending.
    flush();
}

void JsonSettingsStore::load()
{
    // Taken before the read. If the file changes between the two, the stamp is the older one, and
    // the next write notices the change instead of overwriting it.
    m_stamp = stampOf(m_path);
    FileContents c = readSettingsFile(m_path, maxFileBytes);
    switch (c.outcome) {
    case FileContents::Outcome::absent:
        return;
    case FileContents::Outcome::unreadable:
        // Unreadable but maybe fine: keep it where it is, run on defaults and
        // do not overwrite it.
        logSettings(QStringLiteral("cannot read %1: %2").arg(m_path, c.problem));
        // The highest generation number serves as a mark that writeNow() checks first. From here
        // on settings change in memory only, and flush() returns false.
        m_written = ~std::uint64_t(0);
        return;
    case FileContents::Outcome::corrupt: {
        const QString aside = asideName(m_path);
        if (QFile::rename(m_path, aside)) {
            m_setAside = aside;
            // The path no longer holds the file that was stamped above, so the stamp is renewed to
            // match.
            m_stamp = stampOf(m_path);
            logSettings(QStringLiteral("%1 is unreadable (%2); moved to %3 and starting from defaults")
                            .arg(m_path, c.problem, aside));
        } else {
            logSettings(QStringLiteral("%1 is unreadable (%2) and could not be moved aside; it will not be "
                                       "overwritten")
                            .arg(m_path, c.problem));
            m_written = ~std::uint64_t(0);
        }
        return;
    }
    case FileContents::Outcome::readable:
        break;
    }
    m_values = std::move(c.values);
    if (!c.bad.isEmpty()) {
        // The readable entries are kept; a copy keeps the others for the user.
        const QString aside = asideName(m_path);
        if (QFile::copy(m_path, aside)) {
            m_setAside = aside;
        } else {
            // Without the copy a rewrite would lose those entries for good.
            QFile::remove(aside);
            m_written = ~std::uint64_t(0);
        }
        logSettings(QStringLiteral("ignoring unreadable entries %1 of %2%3")
                        .arg(c.bad.join(QStringLiteral(", ")), m_path,
                             m_setAside.isEmpty()
                                 ? QStringLiteral("; no copy could be made, so the file will not be overwritten")
                                 : QStringLiteral("; copy kept at ") + aside));
    }
}

QString JsonSettingsStore::setAsidePath() const
{
    QMutexLocker g(&m_mutex);
    return m_setAside;
}

std::optional<QVariant> JsonSettingsStore::value(const QString &key) const
{
    QMutexLocker g(&m_mutex);
    auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

bool JsonSettingsStore::contains(const QString &key) const
{
    QMutexLocker g(&m_mutex);
    return m_values.contains(key);
}

QStringList JsonSettingsStore::keys() const
{
    QMutexLocker g(&m_mutex);
    return m_values.keys();
}

bool JsonSettingsStore::setValue(const QString &key, const QVariant &value)
{
    // Done before the lock is taken, since it needs nothing from the store and may have to walk a
    // large container.
    auto n = normalised(value);
    if (!n)
        return false;
    {
        QMutexLocker g(&m_mutex);
        // What the store holds already is no change: reading the settings
        // back at a start writes nothing.
        if (const auto it = m_values.constFind(key); it != m_values.cend() && *it == *n)
            return true;
        m_values.insert(key, *n);
        // Marks the key as the program's own, so that the merge in takeUpOutsideChange() does not
        // replace it with the file's value.
        m_changed.insert(key);
        ++m_generation;
    }
    // Must come after m_mutex is released: without a delay this runs writeNow(), which locks
    // m_mutex again, and QMutex is not recursive. The true returned below means accepted into the
    // store, not saved to disk.
    markDirty();
    return true;
}

void JsonSettingsStore::remove(const QString &key)
{
    {
        QMutexLocker g(&m_mutex);
        if (m_values.remove(key) == 0)
            return;
        // The key is recorded although it is gone from m_values. Without this, the merge would
        // bring it back from a file that still has it.
        m_changed.insert(key);
        ++m_generation;
    }
    markDirty();
}

void JsonSettingsStore::markDirty()
{
    if (m_coalesceMs == 0) {
        writeNow();
        return;
    }
    {
        std::lock_guard g(m_wakeMutex);
        m_pending = true;
    }
    m_wake.notify_all();
}

void JsonSettingsStore::writerLoop()
{
    std::unique_lock lk(m_wakeMutex);
    for (;;) {
        // The condition is tested before sleeping, so a change made while writeNow() ran below is
        // not lost even though its notification found nobody waiting.
        m_wake.wait(lk, [this] { return m_pending || m_stop; });
        if (m_stop)
            return; // the destructor flushes
        // Gather the burst: later writes in this window ride along.
        m_wake.wait_for(lk, std::chrono::milliseconds(m_coalesceMs), [this] { return m_stop; });
        // Cleared before the write, so a change that arrives during the write sets it again and
        // gets a round of its own.
        m_pending = false;
        // Unlocked during the disk work, or markDirty() would hold up every caller that changes a
        // setting.
        lk.unlock();
        writeNow();
        lk.lock();
    }
}

bool JsonSettingsStore::flush()
{
    // Writes in the calling thread without waiting for the window. True also when there was
    // nothing to write; false when the write failed or the file must not be overwritten.
    return writeNow();
}

void JsonSettingsStore::setSaveFailureHandler(std::function<void(const QString &cause)> handler)
{
    // saveFailed() calls the handler with this mutex held, so once this returns the old handler is
    // neither running nor called again. The handler runs in whichever thread is writing, with
    // m_writeMutex held too, and so must not call flush() or this method.
    QMutexLocker g(&m_handlerMutex);
    m_onSaveFailure = std::move(handler);
}

// Called from writeNow() with m_writeMutex held, which guards m_failing. The next successful write
// ends the streak, and a failure after that is reported again.
void JsonSettingsStore::saveFailed(const QString &cause)
{
    // Once per streak of failures: every write of a full disk fails alike.
    if (m_failing)
        return;
    m_failing = true;
    logSettings(QStringLiteral("cannot write %1: %2; the file on disk is kept as it was").arg(m_path, cause));
    QMutexLocker g(&m_handlerMutex);
    if (m_onSaveFailure)
        m_onSaveFailure(cause);
}

bool JsonSettingsStore::takeUpOutsideChange()
{
    // Runs with m_writeMutex held, which guards m_stamp, but without m_mutex, which it takes
    // itself where needed. False means that the file must not be written over.
    const FileStamp now = stampOf(m_path);
    if (now == m_stamp)
        return true;
    // Removed by hand: the store's settings are written whole again.
    if (!now.exists) {
        m_stamp = now;
        return true;
    }
    FileContents c = readSettingsFile(m_path, maxFileBytes);
    if (c.outcome == FileContents::Outcome::unreadable) {
        logSettings(QStringLiteral("%1 was changed outside Pebblo and cannot be read (%2); it is not written over")
                        .arg(m_path, c.problem));
        return false;
    }
    const bool corrupt = c.outcome == FileContents::Outcome::corrupt;
    if (corrupt || !c.bad.isEmpty()) {
        // What the user wrote is kept before the file is written over.
        const QString aside = asideName(m_path);
        if (!QFile::copy(m_path, aside)) {
            QFile::remove(aside);
            logSettings(QStringLiteral("%1 was changed outside Pebblo and %2; no copy could be made, so it is not "
                                       "written over")
                            .arg(m_path, corrupt ? QStringLiteral("no longer reads (") + c.problem + QLatin1Char(')')
                                                 : QStringLiteral("has unreadable entries ") +
                                                       c.bad.join(QStringLiteral(", "))));
            return false;
        }
        {
            // setAsidePath() may read this from another thread while a write is under way.
            QMutexLocker g(&m_mutex);
            m_setAside = aside;
        }
        if (corrupt)
            logSettings(QStringLiteral("%1 was changed outside Pebblo and no longer reads (%2); a copy is kept at %3 "
                                       "and Pebblo's settings are written in its place")
                            .arg(m_path, c.problem, aside));
        else
            logSettings(QStringLiteral("%1 was changed outside Pebblo with unreadable entries %2; they are left out, a "
                                       "copy is kept at %3")
                            .arg(m_path, c.bad.join(QStringLiteral(", ")), aside));
    }
    if (!corrupt) {
        // The file's keys are taken up; a key the program changed since it
        // last read or wrote the file keeps the program's value.
        QStringList taken;
        QMutexLocker g(&m_mutex);
        // Say the store has a=1, b=2, c=3 and the program sets a=5, while the file is edited to
        // a=9, b=4 without c. Key a is in m_changed and stays 5, b is taken up as 4, and c is
        // dropped by the second loop.
        for (auto it = c.values.cbegin(); it != c.values.cend(); ++it) {
            if (m_changed.contains(it.key()))
                continue;
            const auto own = m_values.constFind(it.key());
            if (own == m_values.cend() || *own != it.value()) {
                m_values.insert(it.key(), it.value());
                taken.append(it.key());
            }
        }
        // keys() returns a separate list, so entries can be removed while going through it. A key
        // whose entry is in the file but unreadable does not count as deleted there, and the store
        // keeps its own value for it.
        for (const QString &key : m_values.keys()) {
            if (!c.values.contains(key) && !c.bad.contains(key) && !m_changed.contains(key)) {
                m_values.remove(key);
                taken.append(key);
            }
        }
        if (!taken.isEmpty()) {
            ++m_generation;
            taken.sort();
            // The log writes to a file, so readers of the settings are let in again first.
            g.unlock();
            logSettings(QStringLiteral("took up the outside change of %1 to %2")
                            .arg(m_path, taken.join(QStringLiteral(", "))));
        }
    }
    // If the write that follows fails, the next attempt does not merge this same change again.
    m_stamp = now;
    return true;
}

bool JsonSettingsStore::writeNow()
{
    // Held to the end, so the writer thread and a caller of flush() cannot write at the same time
    // or mix up m_stamp, m_written and m_failing.
    QMutexLocker w(&m_writeMutex);
    {
        QMutexLocker g(&m_mutex);
        if (m_written == ~std::uint64_t(0))
            return false;
        // An outside edit alone does not get past this point; it is merged only when the program
        // has a change of its own to save.
        if (m_generation == m_written)
            return true;
    }
    if (!takeUpOutsideChange()) {
        saveFailed(QStringLiteral("it was changed outside Pebblo and cannot be read"));
        return false;
    }
    QJsonObject values;
    std::uint64_t generation;
    QSet<QString> changed;
    {
        QMutexLocker g(&m_mutex);
        // Taken under the same lock as the values, so the number belongs to exactly this snapshot.
        // The set of changed keys starts empty again and collects what changes while the disk is
        // busy.
        generation = m_generation;
        changed = std::exchange(m_changed, {});
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            values.insert(it.key(), encodeEntry(it.value()));
    }
    const auto failed = [&](const QString &cause) {
        {
            // Still the program's own, for the next write's merge.
            QMutexLocker g(&m_mutex);
            m_changed.unite(changed);
        }
        saveFailed(cause);
        return false;
    };
    QJsonObject root;
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("values"), values);

    const QFileInfo info(m_path);
    const QString dir = info.absolutePath();
    // Asked before mkpath(), because afterwards the folder exists in either case and one made here
    // could not be told from an older one.
    const bool existed = QFileInfo::exists(dir);
    if (!QDir().mkpath(dir))
        return failed(QStringLiteral("cannot create %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    // Our own folder is kept private. A folder we did not make under another
    // name (a path given by a caller, say the home folder) is left alone.
    if (!existed || QFileInfo(dir).fileName() == QLatin1String("Pebblo"))
        ::chmod(QFile::encodeName(dir).constData(), 0700);

    // A short write (disk full, file size limit) is never renamed into
    // place: the fragment would replace every setting.
    const QString error = writeAtomically(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!error.isEmpty())
        return failed(error);
    // The file is now the store's own, and without a new stamp the next write would take it for an
    // outside change.
    m_stamp = stampOf(m_path);
    // Uses the snapshot's number, not the current one. If the snapshot was 7 and a setting changed
    // during the write, m_generation is 8, and the next call sees the difference and writes again.
    m_written = generation;
    if (m_failing) {
        m_failing = false;
        logSettings(QStringLiteral("%1 is written again").arg(m_path));
    }
    return true;
}
