// The island's pages in each complete language: every shown text is in the
// chosen language (none is the other language's source text), none is cut
// off or laid over another; an Arabic picture of each page to look at.

#define PAGES_LAYOUT IslandPagesLanguages
#define PAGES_SCALE 1
#define PAGES_FIXTURE_ONLY
#include "island_pages_layout.h"

#include <QGuiApplication>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// source → translation of one table.
QHash<QString, QString> table(const QString &language)
{
    QHash<QString, QString> out;
    QFile file(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            out.insert(source, xml.readElementText());
    }
    return out;
}

// Sources the other table keeps as they are and the chosen one changes.
QSet<QString> otherLanguagesTexts(const QString &chosen, const QString &other)
{
    const QHash<QString, QString> mine = table(chosen), theirs = table(other);
    QSet<QString> out;
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
        if (it.value() == it.key() && mine.value(it.key(), it.key()) != it.key())
            out.insert(it.key());
    return out;
}

QStringList shownTexts(QQuickItem *root)
{
    QStringList out;
    for (QQuickItem *i : findAll(root, [](QQuickItem *i) { return shown(i) && isText(i); }))
        if (const QString text = i->property("text").toString(); !text.trimmed().isEmpty())
            out << text;
    return out;
}

} // namespace

TEST_F(IslandPagesLanguages, EveryPageIsInTheChosenLanguageAndWhole)
{
    for (const char *id : {"agent_claude-desktop", "agent_codex", "agent_gemini"})
        t.state->addTask(islandTask(id));
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/informe-trimestral.pdf"), "informe-trimestral.pdf"});
    static const QRegularExpression dottedKey(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( %|$))"));
    const std::pair<const char *, const char *> languages[] = {{"es", "en"}, {"en", "es"}, {"ar", nullptr}};
    for (const auto &[chosen, other] : languages) {
        SCOPED_TRACE(chosen);
        const QString language = QString::fromLatin1(chosen);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language))
            << "build the string tables first";
        QCoreApplication::installTranslator(&translator);
        if (language == QLatin1String("ar"))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QSet<QString> foreign =
            other ? otherLanguagesTexts(language, QString::fromLatin1(other)) : QSet<QString>();
        int texts = 0;
        for (IslandView v : allCases<IslandView>()) {
            if (v == IslandView::upload || v == IslandView::prompt)
                continue;
            const QString name = language + u'_' + rawValue(v);
            // Arabic is laid out mirrored: its pictures are for the eye.
            const QStringList faults = check(v, name);
            if (other)
                EXPECT_EQ(faults, QStringList()) << name.toStdString();
            for (const QString &text : shownTexts(root)) {
                ++texts;
                EXPECT_FALSE(foreign.contains(text)) << name.toStdString() << ": \"" << text.toStdString()
                                                     << "\" is the other language's";
                EXPECT_FALSE(dottedKey.match(text).hasMatch()) << name.toStdString() << ": key \"" << text.toStdString()
                                                              << "\" shown as it is";
            }
        }
        EXPECT_GT(texts, 30);
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        t.state->setMode(IslandMode::compact);
        QTest::qWait(50);
    }
}
