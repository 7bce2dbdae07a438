// The settings window in each complete language: every pane's shown texts
// are in the chosen language (none is the other language's source text),
// and a right-to-left language mirrors the window.

#include "settings_fixture.h"

#include "support/quick_items.h"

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
#include <QXmlStreamReader>

namespace {

QString artifacts()
{
    const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/languages");
    QDir().mkpath(dir);
    return dir;
}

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
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.insert(source, xml.readElementText());
    }
    return out;
}

// The texts written in the other language: sources that table `other` keeps
// as they are and the chosen table changes.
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
    for (QQuickItem *item : findAll(root, [](QQuickItem *i) { return shown(i); }))
        for (const char *name : {"text", "title", "placeholderText", "displayText"}) {
            const QVariant v = item->property(name);
            if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty())
                out << v.toString();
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
            window.grabWindow().save(artifacts() + QStringLiteral("/settings-") + language + u'-' + id + ".png");
        }
        return out;
    }

    QTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<SettingsView> view;
    std::unique_ptr<QQuickItem> root;
};

} // namespace

TEST_F(SettingsLanguages, EveryPaneIsInTheChosenLanguage)
{
    const std::pair<const char *, const char *> languages[] = {{"es", "en"}, {"en", "es"}};
    static const QRegularExpression dottedKey(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9-]+)+( %|$))"));
    for (const auto &[chosen, other] : languages) {
        SCOPED_TRACE(chosen);
        open(QString::fromLatin1(chosen));
        const QSet<QString> foreign = otherLanguagesTexts(QString::fromLatin1(chosen), QString::fromLatin1(other));
        ASSERT_GT(foreign.size(), 50);
        const auto panes = walk(QString::fromLatin1(chosen));
        EXPECT_GE(panes.size(), 7);
        int texts = 0;
        for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
            texts += int(it.value().size());
            for (const QString &text : it.value()) {
                EXPECT_FALSE(foreign.contains(text)) << it.key().toStdString() << ": \"" << text.toStdString()
                                                     << "\" is the other language's";
                EXPECT_FALSE(dottedKey.match(text).hasMatch()) << it.key().toStdString() << ": key \""
                                                              << text.toStdString() << "\" shown as it is";
            }
        }
        EXPECT_GT(texts, 100);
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
    // The sidebar's rows (the sections' titles) stand at the window's right.
    const QString integrations = QCoreApplication::translate("Settings", "Integrations");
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
