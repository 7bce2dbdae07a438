// The settings window in each language of the Language box, at its real
// size: every pane's shown texts are in the chosen language (none is a source
// text the table translates, none is Latin-script words in a language written
// in another script), none draws a box, none is cut off, and a right-to-left
// language mirrors the window.

#include "settings_fixture.h"

#include "support/built_table.h"
#include "support/cut_off_texts.h"
#include "support/quick_items.h"
#include "support/string_tables.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <iostream>

namespace {

QString artifacts()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/languages");
    QDir().mkpath(dir);
    return dir;
}

QStringList shownTexts(QQuickItem *root)
{
    QStringList out;
    for (QQuickItem *item : findAll(root, [](QQuickItem *i) { return shown(i); }))
        for (const char *name : {"text", "title", "placeholderText", "displayText"}) {
            const QVariant v = item->property(name);
            if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty())
                out << v.toString();
        }
    return out;
}

// The shown texts some character of which draws as a box in the item's font.
QStringList boxedTexts(QQuickItem *root)
{
    QStringList out;
    for (QQuickItem *item : findAll(root, [](QQuickItem *i) { return shown(i); })) {
        const QVariant font = item->property("font");
        if (font.typeId() != QMetaType::QFont)
            continue;
        for (const char *name : {"text", "placeholderText", "displayText"}) {
            const QVariant v = item->property(name);
            if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty()
                && drawsABox(v.toString(), font.value<QFont>()))
                out << v.toString();
        }
    }
    return out;
}

// The languages the Language box offers that are not written in Latin script.
bool nonLatinScript(const QString &language)
{
    static const QStringList list = {QStringLiteral("zh_CN"), QStringLiteral("hi"), QStringLiteral("ar"),
                                     QStringLiteral("bn"), QStringLiteral("ru")};
    return list.contains(language);
}

// Words shown as written in every language: names of products, agents,
// services, plans and programs, key names, and the acronyms every language
// writes so. Anything else in Latin script is a text never marked for
// translation.
const QSet<QString> &verbatimWords()
{
    static const QSet<QString> words = {
        // The program and its mascot.
        QStringLiteral("Pebblo"), QStringLiteral("Nubbo"),
        // Agents and editors.
        QStringLiteral("Claude"), QStringLiteral("Code"), QStringLiteral("Desktop"), QStringLiteral("Gemini"),
        QStringLiteral("Antigravity"), QStringLiteral("Codex"), QStringLiteral("Copilot"), QStringLiteral("Muse"),
        QStringLiteral("OpenCode"), QStringLiteral("Amp"), QStringLiteral("Hermes"), QStringLiteral("Agent"),
        QStringLiteral("Cursor"), QStringLiteral("VS"), QStringLiteral("ChatGPT"),
        // Terminals and the programs around them.
        QStringLiteral("GNOME"), QStringLiteral("Terminal"), QStringLiteral("Konsole"), QStringLiteral("kitty"),
        QStringLiteral("Tilix"), QStringLiteral("xterm"), QStringLiteral("tmux"), QStringLiteral("screen"),
        QStringLiteral("Windows"),
        // Services, their plans and the local model servers.
        QStringLiteral("GitHub"), QStringLiteral("Google"), QStringLiteral("Gmail"), QStringLiteral("Anthropic"),
        QStringLiteral("OpenAI"), QStringLiteral("Ollama"), QStringLiteral("LM"), QStringLiteral("Studio"),
        QStringLiteral("Pro"), QStringLiteral("Max"), QStringLiteral("Airtable"), QStringLiteral("Calendly"),
        QStringLiteral("ClickUp"), QStringLiteral("DocuSign"), QStringLiteral("Dropbox"), QStringLiteral("Figma"),
        QStringLiteral("Holded"), QStringLiteral("HubSpot"), QStringLiteral("Notion"), QStringLiteral("Resend"),
        QStringLiteral("Slack"), QStringLiteral("Stripe"), QStringLiteral("Vercel"), QStringLiteral("Spotify"),
        // Acronyms.
        QStringLiteral("API"), QStringLiteral("AI"), QStringLiteral("URL"), QStringLiteral("CLI"),
        // Keys.
        QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"), QStringLiteral("Super"),
        QStringLiteral("Esc"), QStringLiteral("Enter"), QStringLiteral("Space"), QStringLiteral("Tab"),
        // The Language box names each language in its own words.
        QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Français"),
        QStringLiteral("Português"), QStringLiteral("Brasil"), QStringLiteral("Bahasa"), QStringLiteral("Indonesia"),
    };
    return words;
}

// The Latin-script words of a text that are no name, or empty. Written as
// the program or a service writes them and never translated: a path, an
// address, a file or key prefix, an identifier (dots, slashes, underscores,
// digits, an ellipsis, lowercase words joined by dashes), and a command line
// in parentheses.
QStringList latinWords(QString text)
{
    static const QRegularExpression command(QStringLiteral(R"([(（]([a-z]+(-[a-z]+)*)( [a-z]+(-[a-z]+)*)*[)）])"));
    static const QRegularExpression written(QStringLiteral(R"([\w.:/@~+…-]*[\d.:/@~_…][\w.:/@~+…-]*|[a-z]+(-[a-z]+)+)"));
    static const QRegularExpression word(QStringLiteral(R"(\p{Latin}{2,})"));
    text.replace(command, QStringLiteral(" "));
    text.replace(written, QStringLiteral(" "));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (!verbatimWords().contains(w))
            out << w;
    }
    return out;
}

// An Arabic sentence that starts with a name in Latin script ("Claude …")
// reads left to right, its words in the wrong order, unless a right-to-left
// mark opens it. A key's letter ("X · مسافة") may lead.
bool readsLeftToRight(const QString &text)
{
    bool arabic = false;
    for (QChar c : text)
        arabic |= c.script() == QChar::Script_Arabic;
    if (!arabic)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar::Direction d = text[i].direction();
        if (d == QChar::DirL)
            return i + 1 < text.size() && text[i + 1].direction() == QChar::DirL;
        if (d == QChar::DirR || d == QChar::DirAL)
            return false;
    }
    return false;
}

class SettingsLanguages : public SettingsFixture
{
protected:
    void open(const QString &language)
    {
        ASSERT_TRUE(translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language))
            << "build the string tables first";
        QCoreApplication::installTranslator(&translator);
        // As the program does at its start: the language's direction.
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        view = makeView();
        QQmlComponent component(&engine, QUrl("qrc:/Pebblo/Settings/SettingsRoot.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{"view", QVariant::fromValue(view.get())}})));
        ASSERT_TRUE(root);
        window.resize(720, 560);
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
    }
    void TearDown() override
    {
        root.reset();
        view.reset();
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    // Each pane in turn, its texts and its picture.
    QMap<QString, QStringList> walk(const QString &language)
    {
        QMap<QString, QStringList> out;
        for (const QVariant &s : view->sections()) {
            const QString id = s.toMap().value(QStringLiteral("id")).toString();
            view->chooseSection(id);
            QTest::qWait(80);
            QStringList texts = shownTexts(root.get());
            // This one title is written so in every language; its sidebar row
            // goes through the table like every other.
            if (id == QLatin1String("requests")) {
                QQuickItem *title = findNamed(root.get(), QStringLiteral("sectionTitle"));
                EXPECT_TRUE(title && title->property("text").toString() == QLatin1String("Peticiones"));
                texts.removeOne(QStringLiteral("Peticiones"));
                const QString row = QCoreApplication::translate("Settings", "Peticiones");
                EXPECT_TRUE(texts.contains(row)) << "the sidebar row reads " << row.toStdString();
                if (language != QLatin1String("es"))
                    EXPECT_NE(row, QStringLiteral("Peticiones")) << "the table translates the row";
            }
            out.insert(id, texts << window.title());
            boxes.insert(id, boxedTexts(root.get()));
            cutOff.insert(id, cutOffTexts(root.get(), window));
            window.grabWindow().save(artifacts() + QStringLiteral("/settings-") + language + u'-' + id + ".png");
            // And the rest of a pane taller than the window, a screen at a time.
            if (QQuickItem *scroller = findNamed(root.get(), QStringLiteral("paneScroller"))) {
                auto *flick = scroller->property("contentItem").value<QQuickItem *>();
                const qreal page = scroller->height();
                for (int i = 1; flick && i * page < flick->property("contentHeight").toReal(); ++i) {
                    flick->setProperty("contentY", i * page);
                    QTest::qWait(30);
                    window.grabWindow().save(artifacts() + QStringLiteral("/settings-") + language + u'-' + id
                                             + QStringLiteral("-%1.png").arg(i));
                }
                if (flick)
                    flick->setProperty("contentY", 0);
            }
        }
        return out;
    }

    QMap<QString, QStringList> boxes; // by pane, the texts that draw a box
    QMap<QString, QStringList> cutOff; // by pane, the texts cut off
    QTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<SettingsView> view;
    std::unique_ptr<QQuickItem> root;
};

} // namespace

TEST_F(SettingsLanguages, EveryPaneIsInTheChosenLanguage)
{
    static const QRegularExpression dottedKey(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( %|$))"));
    for (const QString &language : allStringTables()) {
        SCOPED_TRACE(language.toStdString());
        open(language);
        const StringTable strings(language);
        ASSERT_GT(strings.size(), 500);
        const auto panes = walk(language);
        EXPECT_GE(panes.size(), 7);
        int texts = 0, awaiting = 0;
        for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
            texts += int(it.value().size());
            for (const QString &text : it.value()) {
                // Texts the table leaves unfinished wait for its translators.
                if (strings.unfinished(text)) {
                    ++awaiting;
                    continue;
                }
                const QString miss = strings.miss(text);
                EXPECT_TRUE(miss.isEmpty()) << it.key().toStdString() << ": " << miss.toStdString();
                EXPECT_FALSE(dottedKey.match(text).hasMatch()) << it.key().toStdString() << ": key \""
                                                              << text.toStdString() << "\" shown as it is";
                if (language == QLatin1String("ar"))
                    EXPECT_FALSE(readsLeftToRight(text)) << it.key().toStdString() << ": \"" << text.toStdString()
                                                         << "\" reads left to right";
                if (nonLatinScript(language)) {
                    const QStringList latin = latinWords(text);
                    EXPECT_TRUE(latin.isEmpty()) << it.key().toStdString() << ": \"" << text.toStdString()
                                                 << "\" is Latin-script words (" << latin.join(u' ').toStdString()
                                                 << ")";
                }
            }
            for (const QString &cut : cutOff.value(it.key()))
                ADD_FAILURE() << it.key().toStdString() << ": " << cut.toStdString();
            for (const QString &boxed : boxes.value(it.key()))
                ADD_FAILURE() << it.key().toStdString() << ": \"" << boxed.toStdString() << "\" draws a box";
        }
        EXPECT_GT(texts, 100);
        if (language == QLatin1String("en") || language == QLatin1String("es"))
            EXPECT_EQ(awaiting, 0) << "the English and Spanish tables are complete";
        else if (awaiting > 0)
            std::cout << language.toStdString() << ": " << awaiting << " shown texts await the translators\n";
        TearDown();
    }
}

TEST_F(SettingsLanguages, SpanishAndEnglishNameTheSamePaneInTheirOwnWords)
{
    open(QStringLiteral("es"));
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(50);
    const QStringList spanish = shownTexts(root.get());
    EXPECT_TRUE(spanish.contains(QStringLiteral("Sonido")));
    EXPECT_TRUE(spanish.contains(QStringLiteral("Idioma")));
    EXPECT_TRUE(spanish.contains(QStringLiteral("Cuenta Pebblo")));
    TearDown();
    open(QStringLiteral("en"));
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(50);
    const QStringList english = shownTexts(root.get());
    EXPECT_TRUE(english.contains(QStringLiteral("Sound")));
    EXPECT_TRUE(english.contains(QStringLiteral("Language")));
    EXPECT_TRUE(english.contains(QStringLiteral("Pebblo account")));
}

TEST_F(SettingsLanguages, ArabicMirrorsTheWindow)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    open(QStringLiteral("ar"));
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(80);
    window.grabWindow().save(artifacts() + QStringLiteral("/settings-ar-general.png"));
    // The sidebar's rows (the sections' titles, in Arabic) stand at the window's right.
    const QString integrations = QCoreApplication::translate("Settings", "Integrations");
    ASSERT_NE(integrations, QStringLiteral("Integrations"));
    const QList<QQuickItem *> rows = findAll(root.get(), [&](QQuickItem *i) {
        return shown(i) && i->property("text").toString() == integrations;
    });
    ASSERT_FALSE(rows.isEmpty());
    for (QQuickItem *row : rows)
        EXPECT_GT(sceneRect(row).left(), window.width() / 2.0) << "the sidebar is not on the right";
    // A title in Latin letters starts at the right too, beside the sidebar.
    view->chooseSection(QStringLiteral("requests"));
    QTest::qWait(50);
    QQuickItem *title = findNamed(root.get(), QStringLiteral("sectionTitle"));
    ASSERT_TRUE(title);
    const QRectF drawn = title->mapRectToScene(cutoff_detail::glyphRect(title));
    const QRectF sidebar = sceneRect(rows.first());
    EXPECT_GT(drawn.right(), sidebar.left() - 40) << "Peticiones stands at the left";
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(50);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QTest::qWait(80);
    for (QQuickItem *row : findAll(root.get(), [&](QQuickItem *i) {
             return shown(i) && i->property("text").toString() == integrations;
         }))
        EXPECT_LT(sceneRect(row).right(), window.width() / 2.0);
}

// The walk's eyes, on faults made on purpose in the real window: a title
// elided, a button squeezed below its label, a number wider than its box, a
// label under its check box, a text pushed out of the pane, and English
// words in the Russian window.
TEST_F(SettingsLanguages, TheWalkSeesFaultsMadeOnPurpose)
{
    open(QStringLiteral("es"));
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(80);
    ASSERT_TRUE(cutOffTexts(root.get(), window).isEmpty()) << cutOffTexts(root.get(), window).join(u'\n').toStdString();

    QQuickItem *title = findNamed(root.get(), QStringLiteral("sectionTitle"));
    QQuickItem *button = findNamed(root.get(), QStringLiteral("openSounds"));
    QQuickItem *percent = findNamed(root.get(), QStringLiteral("volumePercent"));
    ASSERT_TRUE(title && button && percent);
    title->setProperty("text", QStringLiteral("Un título de sección mucho más largo que la columna que lo muestra"));
    ASSERT_TRUE(QQmlProperty::write(button, QStringLiteral("Layout.maximumWidth"), 40, qmlContext(button)));
    percent->setProperty("text", QStringLiteral("100000000 %"));
    QTest::qWait(50);
    QString found = cutOffTexts(root.get(), window).join(u'\n');
    EXPECT_TRUE(found.contains(QStringLiteral("elided"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("button \"Abrir"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("\"100000000 %\" is wider than its box"))) << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("is cut by"))) << found.toStdString();
    // A check box's label drawn from its left edge, under the box.
    QQuickItem *hover = findNamed(root.get(), QStringLiteral("hoverToggle"));
    ASSERT_TRUE(hover);
    auto *label = hover->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(label);
    label->setProperty("leftPadding", 0);
    QTest::qWait(50);
    found = cutOffTexts(root.get(), window).join(u'\n');
    EXPECT_TRUE(found.contains(QStringLiteral("is under its control's box"))) << found.toStdString();
    // The pane pushed across its scroller's right edge.
    findNamed(root.get(), QStringLiteral("pane"))->setX(300);
    QTest::qWait(50);
    found = cutOffTexts(root.get(), window).join(u'\n');
    EXPECT_TRUE(found.contains(QStringLiteral("is cut by QQuickFlickable"))) << found.toStdString();
    TearDown();

    open(QStringLiteral("ru"));
    view->chooseSection(QStringLiteral("general"));
    QTest::qWait(80);
    for (const QString &text : shownTexts(root.get()))
        ASSERT_TRUE(latinWords(text).isEmpty()) << text.toStdString();
    findNamed(root.get(), QStringLiteral("openSounds"))->setProperty("text", QStringLiteral("Open sounds folder"));
    QStringList unmarked;
    for (const QString &text : shownTexts(root.get()))
        unmarked += latinWords(text);
    unmarked.removeDuplicates(); // the button's text and its label's
    EXPECT_EQ(unmarked, (QStringList{"Open", "sounds", "folder"}));
    // Names and what the program writes stay as they are.
    EXPECT_TRUE(latinWords(QStringLiteral("Ключ API Anthropic  (sk-ant-…)")).isEmpty());
    EXPECT_TRUE(latinWords(QStringLiteral("Если в GitHub CLI выполнен вход (gh auth login)")).isEmpty());
    EXPECT_EQ(latinWords(QStringLiteral("Nubbo Settings")), QStringList{"Settings"});
}

// The settings' counts take their language's plural forms; without a table
// the English wording is shown.
TEST(SettingsCounts, ReadInTheLanguagesPluralForms)
{
    const QString key = QStringLiteral("status.local.connected %n");
    EXPECT_EQ(SettingsView::countText(key, 2), "Connected: 2 models.");
    const QList<std::tuple<QString, int, QString>> cases = {
        {"en", 1, "Connected: 1 model."},
        {"es", 1, "Conectado: 1 modelo."},
        {"es", 3, "Conectado: 3 modelos."},
        {"ru", 1, "Подключено: 1 модель."},
        {"ru", 3, "Подключено: 3 модели."},
        {"ru", 11, "Подключено: 11 моделей."},
        {"ru", 21, "Подключено: 21 модель."},
        {"ar", 1, "متصل: نموذج واحد."},
        {"ar", 2, "متصل: نموذجان."},
        {"ar", 4, "متصل: 4 نماذج."},
        {"ar", 12, "متصل: 12 نموذجًا."},
    };
    for (const auto &[language, n, text] : cases) {
        const BuiltTable table(language);
        ASSERT_TRUE(table.loaded());
        EXPECT_EQ(SettingsView::countText(key, n), text) << language.toStdString() << " " << n;
    }
}
