// The real program under a private desktop with seven active pills, driven
// with the pointer as a person does: every pill of the overview's grid is
// reached (the seventh with the wheel, which a bar beside the grid tells
// of) and its click opens its card; the Google card's Open Google runs the
// desktop's opener; and the island's settings page, once loaded, shows no
// tooltip of its own over the n8n card.

#include "x11_desktop_support.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

int pixelsNear(const QImage &img, const QRect &r, QColor want, int tolerance)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance
                && std::abs(c.blue() - want.blue()) <= tolerance;
        }
    return n;
}

// Pixels that differ clearly between two pictures of the same size.
int changedPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60;
        }
    return n;
}


QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tasks in the program's order: the main pill, then the active ones in
// catalogue order.
const QStringList taskOrder = {
    QStringLiteral("integration_claude"), QStringLiteral("integration_tasks"),  QStringLiteral("integration_gmail"),
    QStringLiteral("integration_google"), QStringLiteral("integration_n8n"),    QStringLiteral("integration_github"),
    QStringLiteral("integration_calcom"), QStringLiteral("integration_stripe"),
};
// The dot before each card's title is in its pill's colour (GitHub's card
// without an account has no dot).
const QMap<QString, QColor> titleDot = {
    {QStringLiteral("integration_tasks"), QColor(0x22, 0xC5, 0x5E)},
    {QStringLiteral("integration_gmail"), QColor(0xEA, 0x43, 0x35)},
    {QStringLiteral("integration_google"), QColor(0x42, 0x85, 0xF4)},
    {QStringLiteral("integration_n8n"), QColor(0xF2, 0x9B, 0x38)},
    {QStringLiteral("integration_calcom"), QColor(0xC9, 0x95, 0x6A)},
    {QStringLiteral("integration_stripe"), QColor(0x05, 0x70, 0xDE)},
};

// The open island on this 1280-wide screen (its page drawn at 0.75).
const QRect pillsCard(658, 36, 216, 72);
const int pillX[2] = {712, 816};
const int pillY[3] = {47, 71, 95};
// The right-hand padding of the grid, where the scroll bar sits.
const QRect barStrip(866, 36, 8, 72);
// The focused card's title line: its dot and name.
const QRect cardTitle(482, 38, 170, 18);
const QRect cardDot(482, 38, 18, 18);
// The focused card without its mascot, which moves on its own.
const QRect cardText(494, 36, 156, 74);
// Points of the island's settings page that carry tooltips there: the
// Accounts link and the notice-animation button.
const QPoint accountsLink(489, 101);
const QPoint noticeButton(583, 100);

// The rows of the bar: the pixels clearly lighter than the card.
QList<int> barRows(const QImage &shot)
{
    QList<int> rows;
    for (int y = barStrip.top(); y <= barStrip.bottom(); ++y) {
        bool lit = false;
        for (int x = barStrip.left(); x <= barStrip.right(); ++x)
            lit = lit || qGray(shot.pixel(x, y)) > 60;
        if (lit)
            rows.append(y);
    }
    return rows;
}

class IslandX11Cards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(pebbloPath)) << "build the pebblo target first";
        QDir().mkpath(artifacts);
        ASSERT_TRUE(d.ready) << "Xvfb or openbox did not start";
        background = std::make_unique<ClickCatcher>(d.display().toUtf8(), 1280, 800);

        // The desktop's opener, standing in for the browser: it notes what
        // it was asked to open.
        const QString bin = QDir::homePath() + QStringLiteral("/fake-bin");
        QDir().mkpath(bin);
        opened = QDir::homePath() + QStringLiteral("/opened.txt");
        QFile opener(bin + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.toUtf8() + "'\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QJsonArray active;
        for (const QString &id : taskOrder.mid(1))
            active.append(id);
        const QVariantMap settings{
            {QStringLiteral("activeIntegrations"), QJsonDocument(active).toJson(QJsonDocument::Compact)},
            {QStringLiteral("googleTasksPillsMigration"), true},
            {QStringLiteral("tasksPillMigration"), true},
            {QStringLiteral("recorderPillMigration"), true},
        };
        app = std::make_unique<Pebblo>(d, settings, QString(), QString(), QStringList(),
                                       QMap<QString, QString>{{QStringLiteral("PATH"), bin}});
        ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); })) << "no island window";
        ASSERT_TRUE(waitForCompactAfterGreeting(d, 640, 30000)) << "no compact island";
        click({640, 10});
        ASSERT_TRUE(waitFor([&] { return dark(d.shot(), 640, 100); }, 8000)) << "the island did not open";
        settledPart(d, pillsCard);
    }
    void TearDown() override
    {
        app.reset();
        background.reset();
    }

    void click(QPoint p)
    {
        mouse(d, p.x(), p.y());
        QThread::msleep(150);
        d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("1")});
    }
    // Wheel notches over the grid: button 5 scrolls down, 4 up.
    void wheel(int button, int notches)
    {
        mouse(d, 764, 71);
        QThread::msleep(150);
        d.run({QStringLiteral("xdotool"), QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(notches),
               QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)});
        settledPart(d, pillsCard);
    }
    // Reaches the pill of a task in the grid as a person does (scrolling
    // down to the fourth row, up to the others) and clicks it; the card's
    // title line once it has changed and settled.
    QImage openPill(const QString &id)
    {
        QStringList others = taskOrder;
        others.removeAll(focused);
        const int index = int(others.indexOf(id));
        EXPECT_GE(index, 0) << id.toStdString();
        EXPECT_LT(index, 7) << id.toStdString();
        const int row = index / 2;
        if (row == 3)
            wheel(5, 3);
        else
            wheel(4, 3);
        const QImage before = settledPart(d, cardTitle);
        click({pillX[index % 2], pillY[row == 3 ? 2 : row]});
        EXPECT_TRUE(waitFor([&] { return d.shot().copy(cardTitle) != before; }, 8000))
            << "the card did not change for " << id.toStdString();
        focused = id;
        const QImage title = settledPart(d, cardTitle);
        d.shot(artifacts + QStringLiteral("/cards-") + id.mid(id.indexOf(QLatin1Char('_')) + 1) +
               QStringLiteral(".png"));
        if (titleDot.contains(id))
            EXPECT_GE(pixelsNear(d.shot(), cardDot, titleDot.value(id), 40), 4)
                << "no " << id.toStdString() << " dot on the card";
        return title;
    }

    Desktop d;
    std::unique_ptr<ClickCatcher> background; // a clear backdrop
    std::unique_ptr<Pebblo> app;
    QString opened;
    QString focused = QStringLiteral("integration_claude");
};

} // namespace

TEST_F(IslandX11Cards, EveryActivePillIsReachedAndOpensItsCard)
{
    // Seven pills for three rows: the bar tells of the fourth, at the top.
    const QImage top = d.shot(artifacts + QStringLiteral("/cards-grid-top.png"));
    const QList<int> atTop = barRows(top);
    ASSERT_FALSE(atTop.isEmpty()) << "nothing tells that the grid scrolls";
    EXPECT_LT(atTop.first(), pillsCard.top() + 10);
    EXPECT_LT(atTop.last(), pillsCard.bottom() - 10) << "the bar fills the strip";

    wheel(5, 3);
    const QImage bottom = d.shot(artifacts + QStringLiteral("/cards-grid-scrolled.png"));
    const QList<int> atBottom = barRows(bottom);
    ASSERT_FALSE(atBottom.isEmpty());
    EXPECT_GT(atBottom.first(), atTop.first() + 10) << "the bar did not follow the wheel";
    EXPECT_GT(changedPixels(top.copy(pillsCard), bottom.copy(pillsCard)), 500) << "the wheel did not scroll the grid";

    // Stripe and then Cal.com each come seventh, in the fourth row.
    QMap<QString, QImage> titles;
    for (const QString &id : {QStringLiteral("integration_stripe"), QStringLiteral("integration_calcom"),
                              QStringLiteral("integration_github"), QStringLiteral("integration_n8n"),
                              QStringLiteral("integration_google"), QStringLiteral("integration_gmail"),
                              QStringLiteral("integration_tasks")})
        titles.insert(id, openPill(id));
    for (auto a = titles.cbegin(); a != titles.cend(); ++a)
        for (auto b = std::next(a); b != titles.cend(); ++b)
            EXPECT_NE(a.value(), b.value()) << a.key().toStdString() << " and " << b.key().toStdString()
                                            << " show the same card";
}

TEST_F(IslandX11Cards, OpenGoogleRunsTheDesktopsOpener)
{
    openPill(QStringLiteral("integration_google"));
    // "Open Google", the card's one button.
    click({514, 81});
    EXPECT_TRUE(waitFor([&] { return readAll(opened) == "https://drive.google.com/\n"; }, 10000))
        << "opened: " << readAll(opened).toStdString();
}

TEST_F(IslandX11Cards, TheLoadedSettingsPageShowsNoTooltipOverTheN8nCard)
{
    // The island's settings page (the gear), then home again: the page
    // stays loaded under the overview.
    click({756, 18});
    settledPart(d, QRect(420, 36, 440, 74));
    d.shot(artifacts + QStringLiteral("/cards-settings-page.png"));
    click({421, 18});
    settledPart(d, pillsCard);
    openPill(QStringLiteral("integration_n8n"));

    for (const QPoint p : {accountsLink, noticeButton}) {
        mouse(d, 700, 100); // the pills card: nothing of the settings page
        const QImage before = settledPart(d, cardText);
        mouse(d, p.x(), p.y());
        const bool clear = holds([&] { return changedPixels(before, d.shot().copy(cardText)) < 30; }, 2500);
        d.shot(artifacts + QStringLiteral("/cards-n8n-hover-%1.png").arg(p.x()));
        EXPECT_TRUE(clear) << "something showed over the n8n card at " << p.x() << "," << p.y();
    }
}
