// The island's pages in each language of the Language box: every shown text
// is in the chosen language (none is a source text the table translates),
// none draws a box, none is cut off or laid over another; an Arabic picture
// of each page to look at.

#define PAGES_LAYOUT IslandPagesLanguages
#define PAGES_SCALE 1
#define PAGES_FIXTURE_ONLY
#include "island_pages_layout.h"

#include "support/string_tables.h"

#include <QGuiApplication>
#include <QTranslator>

#include <iostream>

TEST_F(IslandPagesLanguages, EveryPageIsInTheChosenLanguageAndWhole)
{
    for (const char *id : {"agent_claude-desktop", "agent_codex", "agent_gemini"})
        t.state->addTask(islandTask(id));
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/informe-trimestral.pdf"), "informe-trimestral.pdf"});
    static const QRegularExpression dottedKey(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( %|$))"));
    for (const QString &language : allStringTables()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language))
            << "build the string tables first";
        QCoreApplication::installTranslator(&translator);
        // Pages made ahead were made in the language before.
        engine.retranslate();
        const bool rightToLeft = language == QLatin1String("ar");
        if (rightToLeft)
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const StringTable strings(language);
        int texts = 0, awaiting = 0;
        for (IslandView v : allCases<IslandView>()) {
            if (v == IslandView::upload || v == IslandView::prompt)
                continue;
            const QString name = language + u'_' + rawValue(v);
            EXPECT_EQ(check(v, name), QStringList()) << name.toStdString();
            for (QQuickItem *i : findAll(root, [](QQuickItem *i) { return shown(i) && isText(i); })) {
                const QString text = i->property("text").toString();
                if (text.trimmed().isEmpty())
                    continue;
                ++texts;
                EXPECT_FALSE(drawsABox(text, i->property("font").value<QFont>()))
                    << name.toStdString() << ": \"" << text.toStdString() << "\" draws a box";
                // Texts the table leaves unfinished wait for its translators.
                if (strings.unfinished(text)) {
                    ++awaiting;
                    continue;
                }
                const QString miss = strings.miss(text);
                EXPECT_TRUE(miss.isEmpty()) << name.toStdString() << ": " << miss.toStdString();
                EXPECT_FALSE(dottedKey.match(text).hasMatch()) << name.toStdString() << ": key \"" << text.toStdString()
                                                              << "\" shown as it is";
            }
        }
        // The small island too: the mascot beside its mini grid.
        t.state->setMode(IslandMode::compact);
        QTest::qWait(120);
        view->grabWindow().save(QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/island/layout_1x_%1_compact.png").arg(language));
        EXPECT_EQ(coverFaults(root), QStringList()) << language.toStdString() << "_compact";
        EXPECT_GT(texts, 30);
        if (language == QLatin1String("en") || language == QLatin1String("es"))
            EXPECT_EQ(awaiting, 0) << "the English and Spanish tables are complete";
        else if (awaiting > 0)
            std::cout << language.toStdString() << ": " << awaiting << " shown texts await the translators\n";
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        t.state->setMode(IslandMode::compact);
        QTest::qWait(50);
    }
}
