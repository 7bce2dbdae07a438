// The settings window in each language of the Language box: every pane's
// shown texts are in the chosen language (none is a source text the table
// translates), none draws a box, and a right-to-left language mirrors the
// window.

#include "settings_fixture.h"

#include "support/quick_items.h"
#include "support/string_tables.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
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

class SettingsLanguages : public SettingsFixture
{
protected:
    void open(const QString &language)
    {
        ASSERT_TRUE(translator.load(QStringLiteral(PEBBLO_BINARY_DIR "/src/app/pebblo_") + language))
            << "build the string tables first";
        QCoreApplication::installTranslator(&translator);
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
            out.insert(id, shownTexts(root.get()) << window.title());
            boxes.insert(id, boxedTexts(root.get()));
            window.grabWindow().save(artifacts() + QStringLiteral("/settings-") + language + u'-' + id + ".png");
        }
        return out;
    }

    QMap<QString, QStringList> boxes; // by pane, the texts that draw a box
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
            }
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
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QTest::qWait(80);
    for (QQuickItem *row : findAll(root.get(), [&](QQuickItem *i) {
             return shown(i) && i->property("text").toString() == integrations;
         }))
        EXPECT_LT(sceneRect(row).right(), window.width() / 2.0);
}
