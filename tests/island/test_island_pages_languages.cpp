// The island's pages in each language of the Language box: every shown text
// is in the chosen language (none is a source text the table translates, none
// is Latin words in a language of another script), none draws a box, none is
// cut off, off the island or laid over another, in Arabic laid out mirrored
// too; a picture of each page in each language to look at.

#define PAGES_LAYOUT IslandPagesLanguages
#define PAGES_SCALE 1
#define PAGES_FIXTURE_ONLY
#include "island_pages_layout.h"

#include "support/string_tables.h"
#include "model/agent_task.h"
#include "model/ask_question.h"
#include "tasks/recap_store.h"
#include "tasks/weekly_recap_page_model.h"

#include <QGuiApplication>
#include <QTranslator>

#include <algorithm>
#include <iostream>

namespace {

// Names and verbatim texts a page may show in Latin letters in any language:
// the agents, services and products by their own names, and what this
// walk's fixture hands the island as an agent or a service sent it.
const QStringList &latinNames()
{
    static const QStringList names = {
        // The fixture: the three agents' session ids and the dropped file.
        QStringLiteral("agent_claude-desktop"), QStringLiteral("agent_codex"), QStringLiteral("agent_gemini"),
        QStringLiteral("informe-trimestral.pdf"),
        // What the fixture's agents ask: a command to allow, a question.
        QStringLiteral("Bash"), QStringLiteral("ls -la ~/pebble-garden"), QStringLiteral("pebble-garden"),
        QStringLiteral("Which size?"), QStringLiteral("Sizes"), QStringLiteral("Small"), QStringLiteral("Large"),
        QStringLiteral("A pebble"), QStringLiteral("A boulder"),
        // The mail form's sample address.
        QStringLiteral("name@example.com"),
        // Agents and products.
        QStringLiteral("Claude Code"), QStringLiteral("Claude"), QStringLiteral("Codex"), QStringLiteral("Gemini"),
        QStringLiteral("Claude Desktop"), QStringLiteral("Gemini CLI"), QStringLiteral("Pebblo"), QStringLiteral("VS Code"),
        // Services.
        QStringLiteral("Gmail"), QStringLiteral("Google"), QStringLiteral("GitHub"), QStringLiteral("n8n"),
        QStringLiteral("Notion"), QStringLiteral("Vercel"), QStringLiteral("Cal.com"), QStringLiteral("Spotify"),
        QStringLiteral("Stripe"),
    };
    return names;
}

// The words of a shown text written in Latin letters once the names are
// taken out: in a language of another script, each is a text never marked
// for translation.
QStringList latinWords(QString text)
{
    // The longest first: "Claude Desktop" before "Claude".
    static const QStringList names = [] {
        QStringList n = latinNames();
        std::sort(n.begin(), n.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return n;
    }();
    for (const QString &name : names)
        text.replace(name, QStringLiteral(" "));
    QStringList words;
    static const QRegularExpression word(QStringLiteral(R"(\p{L}{2,})"));
    for (auto m = word.globalMatch(text); m.hasNext();) {
        const QString w = m.next().captured();
        if (std::all_of(w.begin(), w.end(), [](QChar c) { return c.script() == QChar::Script_Latin; }))
            words << w;
    }
    return words;
}

} // namespace

TEST_F(IslandPagesLanguages, EveryPageIsInTheChosenLanguageAndWhole)
{
    for (const char *id : {"agent_claude-desktop", "agent_codex", "agent_gemini"})
        t.state->addTask(islandTask(id));
    t.state->setDroppedFile(DroppedFile{QUrl::fromLocalFile("/tmp/informe-trimestral.pdf"), "informe-trimestral.pdf"});
    // A request and a question waiting, so that their pages show their own
    // texts around what the agent sent.
    t.state->setPendingApproval(ApprovalInfo("agent_claude-desktop", "Bash", "ls -la ~/pebble-garden", "{}", "integration_claude"));
    AskQuestionItem size;
    size.question = QStringLiteral("Which size?");
    size.header = QStringLiteral("Sizes");
    size.options = {AskQuestionOption("Small", "A pebble"), AskQuestionOption("Large", "A boulder")};
    AskQuestion question;
    question.questions = {size, size};
    t.state->setPendingQuestion(question);
    // Last week's recap, so that its page shows the summary's lines.
    RecapData data;
    const QDateTime start(QDate(2026, 3, 3), QTime(10, 0));
    data.turns = {RecapTurn{"agent_codex", "pebblo", start, start.addSecs(65 * 60), 3, 120, 8, 4, 0}};
    QDir().mkpath(dir.filePath("Brimlet"));
    QFile recap(dir.filePath("Brimlet/recap.json"));
    ASSERT_TRUE(recap.open(QIODevice::WriteOnly));
    recap.write(RecapStore::encode(data));
    recap.close();
    RecapStore::Dependencies rd;
    rd.settings = &t.settings;
    rd.clock = &t.time;
    rd.path = recap.fileName();
    RecapStore store(rd);
    WeeklyRecapPageModel::Services services;
    services.store = &store;
    services.state = t.state.get();
    services.center = &center;
    WeeklyRecapPageModel::setDefaults(services);
    struct Reset
    {
        ~Reset() { WeeklyRecapPageModel::setDefaults({}); }
    } reset;
    const QLocale localeBefore;
    // Each page's texts in the English and the Spanish walks.
    QHash<QString, QSet<QString>> sourceTexts;
    static const QRegularExpression dottedKey(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( %|$))"));
    for (const QString &language : allStringTables()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language))
            << "build the string tables first";
        QCoreApplication::installTranslator(&translator);
        // Pages made ahead were made in the language before.
        engine.retranslate();
        // Dates and numbers in the language's locale, as the program sets it.
        QLocale::setDefault(language == QLatin1String("en")   ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : language == QLatin1String("es") ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                              : QLocale(language));
        const bool rightToLeft = language == QLatin1String("ar");
        if (rightToLeft)
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const StringTable strings(language);
        const bool otherScript = QStringList{"zh_CN", "hi", "ar", "bn", "ru"}.contains(language);
        const bool nearSource = QStringList{"fr", "pt_BR", "id"}.contains(language);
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
                if (language == QLatin1String("en") || language == QLatin1String("es"))
                    sourceTexts[rawValue(v)].insert(text);
                if (otherScript) {
                    const QStringList latin = latinWords(text);
                    EXPECT_TRUE(latin.isEmpty()) << name.toStdString() << ": \"" << text.toStdString()
                                                 << "\" shows Latin words never marked for translation: "
                                                 << latin.join(u' ').toStdString();
                }
                // In a language of Latin letters an unmarked text reads like
                // one: the same page's English or Spanish text, which its
                // table neither gives as a translation nor keeps as it is.
                if (nearSource && sourceTexts.value(rawValue(v)).contains(text) && !strings.isTranslation(text)
                    && !strings.keepsAsIs(text) && !latinWords(text).isEmpty())
                    std::cout << name.toStdString() << ": suspect \"" << text.toStdString() << "\"\n";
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
        QLocale::setDefault(localeBefore);
        t.state->setMode(IslandMode::compact);
        QTest::qWait(50);
    }
}
