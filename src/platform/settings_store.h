#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The kinds a setting can hold. Arrays hold values of any kind; maps are keyed
// by text and hold values of any kind.
enum class SettingKind { Bool, Int, Double, Text, Data, Array, Map };

// Name used in the settings file ("bool", "int", "double", "text", "data",
// "array", "map").
QString settingKindName(SettingKind kind);

// Typed key-value settings (the program's user defaults). A value is kept as a
// QVariant of one of these types:
//   Bool   bool             Int    qint64 (any integer type is taken as this)
//   Double double (finite)  Text   QString
//   Data   QByteArray       Array  QVariantList   Map  QVariantMap
// Reading with a typed getter gives nothing when the key is absent OR holds
// another kind, so a caller can keep its default for a value of the wrong
// kind. Every method may be called from any thread.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored value in its normalised form, or nothing when absent. Every
    // typed getter below goes through this, so a subclass that records reads
    // sees all of them.
    virtual std::optional<QVariant> value(const QString &key) const = 0;
    // False (and nothing stored) when the value is of no supported kind, or
    // holds a non-finite double anywhere inside it.
    virtual bool setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual bool contains(const QString &key) const = 0;
    virtual QStringList keys() const = 0;
    // Makes every earlier write durable. True when nothing is left unwritten.
    virtual bool flush() { return true; }
    // Told when saving starts to fail, with the cause as the system words it
    // ("File too large"); told again only after a save has gone through.
    // Called on the thread that wrote; an empty function stops the telling.
    virtual void setSaveFailureHandler(std::function<void(const QString &cause)> handler) { (void)handler; }

    std::optional<SettingKind> kind(const QString &key) const;

    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> intValue(const QString &key) const;
    // Only a stored Double.
    std::optional<double> doubleValue(const QString &key) const;
    // A stored Int or Double, as a double (not a Bool).
    std::optional<double> numberValue(const QString &key) const;
    std::optional<QString> textValue(const QString &key) const;
    std::optional<QByteArray> dataValue(const QString &key) const;
    std::optional<QVariantList> arrayValue(const QString &key) const;
    std::optional<QVariantMap> mapValue(const QString &key) const;

    bool setBool(const QString &key, bool v) { return setValue(key, QVariant(v)); }
    bool setInt(const QString &key, qint64 v) { return setValue(key, QVariant(v)); }
    bool setDouble(const QString &key, double v) { return setValue(key, QVariant(v)); }
    bool setText(const QString &key, const QString &v) { return setValue(key, QVariant(v)); }
    bool setData(const QString &key, const QByteArray &v) { return setValue(key, QVariant(v)); }
    bool setArray(const QString &key, const QVariantList &v) { return setValue(key, QVariant(v)); }
    bool setMap(const QString &key, const QVariantMap &v) { return setValue(key, QVariant(v)); }

    // The kind of a value (of any nesting depth once normalised), or nothing
    // when the value has no supported kind.
    static std::optional<SettingKind> kindOf(const QVariant &value);
    // Brings a value to the stored form above (integers to qint64, QStringList
    // to a list of texts, QVariantHash to a map). Nothing when unsupported.
    static std::optional<QVariant> normalised(const QVariant &value);
};

// Settings kept in one JSON file, each value with its kind:
//   {"version": 1, "values": {"key": {"kind": "int", "value": 5}, ...}}
// Data is written in base64; arrays and maps hold entries of the same form.
// Reads are served from memory. Writes change memory at once and reach the
// file atomically (mode 0600, folder 0700) after a short delay that gathers
// bursts of writes; flush() and the destructor write whatever is pending.
// A file that does not parse is renamed aside with a timestamp suffix and the
// store starts empty; a file with some unreadable entries is copied aside and
// the readable entries are kept.
// The file may be edited by hand while the store runs: before each write a
// file changed since the store last read or wrote it is read again, its keys
// are taken up (the store's own changes since then win) and a file that no
// longer parses is copied aside before it is written over.
class JsonSettingsStore : public SettingsStore
{
public:
    // coalesceMs 0 writes the file before each setter returns.
    explicit JsonSettingsStore(QString path = defaultPath(), int coalesceMs = 250);
    ~JsonSettingsStore() override;

    JsonSettingsStore(const JsonSettingsStore &) = delete;
    JsonSettingsStore &operator=(const JsonSettingsStore &) = delete;

    // $XDG_CONFIG_HOME/Pebblo/settings.json, ~/.config when XDG_CONFIG_HOME is
    // unset or not absolute.
    static QString defaultPath();

    std::optional<QVariant> value(const QString &key) const override;
    bool setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    bool contains(const QString &key) const override;
    QStringList keys() const override;
    bool flush() override;
    void setSaveFailureHandler(std::function<void(const QString &cause)> handler) override;

    QString path() const { return m_path; }
    // Where an unreadable file was last put aside (at load, before a write).
    QString setAsidePath() const;

    // Files larger than this are not read (they are set aside as corrupt).
    static constexpr qint64 maxFileBytes = 32 * 1024 * 1024;

    // What identifies one state of the file on disk.
    struct FileStamp
    {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const FileStamp &) const = default;
    };

private:
    void load();
    void markDirty();
    bool writeNow();
    void writerLoop();
    bool takeUpOutsideChange();
    void saveFailed(const QString &cause);

    const QString m_path;
    const int m_coalesceMs;

    mutable QMutex m_mutex;              // guards m_values, m_generation, m_setAside
    QHash<QString, QVariant> m_values;
    std::uint64_t m_generation = 0;      // bumped by every change
    QSet<QString> m_changed;             // keys set or removed since the last write
    QString m_setAside;

    QMutex m_writeMutex;                 // one file write at a time
    std::uint64_t m_written = 0;         // generation on disk (under m_writeMutex)
    FileStamp m_stamp;                   // the file as last read or written (under m_writeMutex)
    bool m_failing = false;              // the last write failed (under m_writeMutex)

    QMutex m_handlerMutex;
    std::function<void(const QString &)> m_onSaveFailure;

    std::mutex m_wakeMutex;              // writer thread hand-off
    std::condition_variable m_wake;
    bool m_pending = false;
    bool m_stop = false;
    std::thread m_writer;
};
