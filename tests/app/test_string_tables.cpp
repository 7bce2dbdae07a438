// The string tables in i18n/ against the sources: lupdate run over today's
// sources leaves no entry of a complete table unfinished, and every
// translation keeps its source's placeholders.

#include "support/string_tables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The tables every text of the program has an entry in: all of them.
const QStringList kComplete = {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("zh_CN"),
                               QStringLiteral("hi"), QStringLiteral("ar"),  QStringLiteral("fr"),
                               QStringLiteral("bn"), QStringLiteral("pt_BR"), QStringLiteral("ru"),
                               QStringLiteral("id")};

// One plural form of one message. readTable() appends one Entry for each form, so an Arabic count
// with six forms shows up six times, with the same context, source and forms and a different
// translation each time.
struct Entry
{
    QString context;
    QString source;
    QString translation;
    // The type attribute of the translation element. Empty stands for a finished entry; the tests
    // take any other value as not finished.
    QString type;
    bool numerus = false; // a count's message, one form for each plural form
    // The whole list of forms, repeated in each of the message's entries, so that a test can check
    // their number from any one of them.
    QStringList forms;
};

// Walks the file once, front to back, and builds its entries as the elements come by. A file that
// cannot be opened gives an empty list, the same as a table without messages.
QList<Entry> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> out;
    QXmlStreamReader xml(&file);
    // Both outlive a turn of the loop: a context's name comes once, ahead of its messages, and a
    // message's source comes ahead of its translation. An entry is complete only when the
    // translation element is reached.
    QString context;
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            e = Entry{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        else if (xml.name() == QLatin1String("source"))
            e.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // attributes() speaks for the reader's current element only, so the type is taken
            // before the reader is handed over to collect the forms.
            e.type = xml.attributes().value(QLatin1String("type")).toString();
            e.forms = StringTable::translationForms(xml);
            // Each plural form stands as an entry of its own.
            for (const QString &form : e.forms) {
                e.translation = form;
                out.append(e);
            }
        }
    }
    return out;
}

// Looks in Qt 6's own directory first, so that a lupdate of another Qt on the PATH is used only
// when that one is absent. Gives an empty string when neither search finds one.
QString lupdate()
{
    const QString qt6 = QStandardPaths::findExecutable(QStringLiteral("lupdate"), {QStringLiteral("/usr/lib/qt6/bin")});
    return qt6.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("lupdate")) : qt6;
}

// The table brought up to date with the sources, in a copy.
QList<Entry> updatedTable(const QString &language, const QTemporaryDir &dir, QString *log)
{
    // lupdate rewrites the table it is given, so it gets a copy and the source tree stays as it
    // is. An empty list means that a step on the way failed.
    const QString source = QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_") + language + QStringLiteral(".ts");
    const QString copy = dir.filePath(QStringLiteral("pebblo_") + language + QStringLiteral(".ts"));
    // QFile::copy() does not overwrite: a file left under this name would make the copy fail.
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        return {};
    // The copy takes over the permissions of its source. From a read-only source tree it would be
    // read-only too, and lupdate could not write it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList files;
    QDirIterator it(QStringLiteral(PEBBLO_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The source files go to lupdate through a list file, named with a leading @ below, which
    // keeps the command line short however many there are.
    QFile list(dir.filePath(QStringLiteral("files.txt")));
    if (!list.open(QIODevice::WriteOnly))
        return {};
    list.write(files.join(QLatin1Char('\n')).toUtf8());
    // Closing writes out what is still buffered; lupdate, a process of its own, must find the full
    // list on disk.
    list.close();
    QProcess p;
    // -no-obsolete drops the entries whose text is gone from the sources, which would otherwise
    // carry a type and count as unfinished.
    p.start(lupdate(), {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                        QStringLiteral("@") + list.fileName(), QStringLiteral("-ts"), copy});
    p.waitForFinished(60000);
    *log = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    // The log is already filled here, so the caller can show lupdate's own output next to the
    // empty result.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return readTable(copy);
}

// Sorted, so that a translation may reorder its placeholders but not lose, add or repeat one: "%1
// of %2" and "%2: %1" both give %1, %2. Bold marks count as well, each ** on its own. %n is not
// matched, so a plural form may spell its number out.
QStringList placeholders(const QString &text)
{
    // The alternatives are tried from left to right: "%1$@" is taken whole by the first, where
    // %\d+ would take just "%1" and lose the conversion.
    static const QRegularExpression re(QStringLiteral(R"(%(\d\$)?[@d]|%lld|%\d+|\*\*)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    out.sort();
    return out;
}

} // namespace

TEST(StringTables, EveryTextOfTheSourcesHasAFinishedEntryInTheCompleteTables)
{
    ASSERT_FALSE(lupdate().isEmpty()) << "lupdate (qt6-l10n-tools) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &language : kComplete) {
        QString log;
        const QList<Entry> table = updatedTable(language, dir, &log);
        // An empty list has no unfinished entries and would pass below. This stops it, and shows
        // the log of the run that gave it.
        ASSERT_GT(table.size(), 300) << language.toStdString() << ": " << log.toStdString();
        QStringList unfinished;
        // lupdate marks a text it has just added as unfinished, so a new text in the sources fails
        // here until each table translates it.
        for (const Entry &e : table)
            if (!e.type.isEmpty() || e.translation.isEmpty())
                unfinished << e.context + QStringLiteral(" | ") + e.source + QStringLiteral(" (") + e.type + u')';
        EXPECT_TRUE(unfinished.isEmpty()) << language.toStdString() << ": " << unfinished.size()
                                          << " entries without a translation (run the update_translations target "
                                             "and translate them):\n"
                                          << unfinished.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(StringTables, TranslationsKeepTheirSourcesPlaceholders)
{
    // Takes the tables from the folder, not from kComplete; the count at the end notices one that
    // was added or went missing.
    QDirIterator it(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n"), {"*.ts"}, QDir::Files);
    int tables = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++tables;
        for (const Entry &e : readTable(path)) {
            if (e.translation.isEmpty() || !e.type.isEmpty())
                continue;
            // A dotted key's format comes from its English wording.
            static const QRegularExpression key(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( |$))"));
            // Matches "list.empty" and "list.count %1", but not "Save file". Such a source does
            // not hold the wording's placeholders, so KeyedFormatsKeepTheirEnglishPlaceholders
            // compares these with the English table instead.
            if (key.match(e.source).hasMatch())
                continue;
            EXPECT_EQ(placeholders(e.translation), placeholders(e.source))
                << QFileInfo(path).fileName().toStdString() << ": " << e.source.toStdString() << " -> "
                << e.translation.toStdString();
        }
    }
    EXPECT_EQ(tables, 10);
}

TEST(StringTables, KeyedFormatsKeepTheirEnglishPlaceholders)
{
    const QList<Entry> english = readTable(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_en.ts"));
    ASSERT_FALSE(english.isEmpty());
    // English wording by context and source. The entries of a count share one key and the last
    // insert wins, so its last plural form is the one that all forms in the other tables are
    // measured against.
    QHash<QString, QString> formats;
    for (const Entry &e : english)
        formats.insert(e.context + u'|' + e.source, e.translation);
    for (const QString &language : kComplete) {
        for (const Entry &e : readTable(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_") + language + ".ts")) {
            // A message the English table lacks gives an empty string here, so its translation
            // fails if it has any placeholder.
            const QString en = formats.value(e.context + u'|' + e.source);
            EXPECT_EQ(placeholders(e.translation), placeholders(en))
                << language.toStdString() << ": " << e.source.toStdString() << " -> " << e.translation.toStdString();
        }
    }
}

// A count's message has the plural forms of its table's language, each
// filled in: Chinese and Indonesian one, Russian three, Arabic six.
TEST(StringTables, CountsHaveTheirLanguagesPluralForms)
{
    const QHash<QString, int> forms = {{"en", 2}, {"es", 2}, {"zh_CN", 1}, {"hi", 2}, {"ar", 6},
                                       {"fr", 2}, {"bn", 2}, {"pt_BR", 2}, {"ru", 3}, {"id", 1}};
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        // The entries of one message carry the same forms, so inserting them again under one key
        // leaves one list for each message.
        QHash<QString, QStringList> counts;
        for (const Entry &e : readTable(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_") + it.key() + ".ts"))
            if (e.numerus)
                counts.insert(e.context + u'|' + e.source, e.forms);
        // Keeps the loop below from passing on nothing, as it would with a table that could not be
        // read.
        EXPECT_GE(counts.size(), 5) << it.key().toStdString();
        for (auto c = counts.cbegin(); c != counts.cend(); ++c) {
            EXPECT_EQ(c.value().size(), it.value()) << it.key().toStdString() << ": " << c.key().toStdString();
            for (const QString &form : c.value())
                EXPECT_FALSE(form.trimmed().isEmpty()) << it.key().toStdString() << ": " << c.key().toStdString();
        }
    }
}
