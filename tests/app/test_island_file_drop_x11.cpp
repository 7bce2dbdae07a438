// The real program under a private X server, with files dragged onto the
// island by a drag source that speaks XDND: the upload scene, the copy into
// the inbox, the choose page, and drags whose list holds no usable file.

#include "x11_desktop_support.h"
#include "xdnd_source.h"

#include "hooks/hook_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace {

QString writeFile(const QString &name, const QByteArray &data)
{
    const QString dir = QDir::homePath() + QStringLiteral("/Documents");
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
    return f.fileName();
}

QByteArray uriList(const QStringList &uris)
{
    return uris.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// A file under a name given as bytes, which need not be UTF-8.
QByteArray writeRawFile(const QByteArray &name, const QByteArray &data)
{
    const QByteArray dir = QFile::encodeName(QDir::homePath() + QStringLiteral("/Documents"));
    std::filesystem::create_directories(dir.toStdString());
    const QByteArray path = dir + '/' + name;
    std::ofstream(path.toStdString(), std::ios::binary).write(data.constData(), data.size());
    return path;
}

QByteArray readRaw(const QByteArray &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in)
        return "<missing>";
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Soft red pixels at nearly full strength: the reason a copy failed, with
// its panel faded in.
int reddishIn(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.redF() > 0.85 && c.redF() - c.greenF() > 0.25;
        }
    return n;
}

// Bright pixels in a rectangle of the screen.
int brightIn(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y).lightnessF() > 0.7;
    return n;
}

void startIsland(const Desktop &d, xcb_window_t &panel)
{
    ASSERT_TRUE(waitFor([&] { return !panelWindow(d).isEmpty(); }, 15000)) << "no island panel";
    ASSERT_TRUE(waitFor([&] { return compactShown(d, 640); }, 15000))
        << "no compact island: " << d.shot(artifacts + QStringLiteral("/file-drop-start.png")).isNull();
    panel = panelWindow(d).toUInt();
    ASSERT_NE(panel, 0u);
}

} // namespace

TEST(IslandFileDropX11, ADroppedFileIsCopiedIntoTheInboxAndEndsOnTheChoosePage)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    // A light desktop under everything, so the dark island shows on it.
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    xcb_window_t panel = 0;
    startIsland(d, panel);
    if (HasFatalFailure())
        return;
    const QString inbox = HookServer::defaultSupportDir() + QStringLiteral("/inbox");

    // A list without a usable file: web links and names that would reach
    // the support folder itself. Nothing is copied, nothing removed.
    {
        XdndSource source(d.display().toUtf8(),
                          uriList({QStringLiteral("https://example.com/report.pdf"), QStringLiteral("file:///"),
                                   QStringLiteral("file://") + HookServer::defaultSupportDir() + QStringLiteral("/..")}));
        ASSERT_TRUE(source.ok());
        ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(640, 60)})) << source.log().toStdString();
        ASSERT_TRUE(source.drop()) << source.log().toStdString();
        EXPECT_EQ(source.served(), 1);
    }
    QThread::msleep(1500);
    EXPECT_FALSE(QFileInfo::exists(inbox));
    EXPECT_TRUE(QFileInfo(HookServer::defaultSupportDir()).isDir());

    const QString first = writeFile(QStringLiteral("quarterly report.pdf"), "%PDF-1.4 numbers");
    const QString second = writeFile(QStringLiteral("second.txt"), "two");
    XdndSource source(d.display().toUtf8(), uriList({QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded),
                                                     QUrl::fromLocalFile(second).toString(QUrl::FullyEncoded)}));
    ASSERT_TRUE(source.ok());
    ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(600, 60), QPoint(620, 90)}))
        << source.log().toStdString();
    EXPECT_TRUE(source.accepted()) << "the island takes file drops";
    // The island opens on the upload scene while the file hovers.
    QThread::msleep(900);
    const QImage hover = d.shot(artifacts + QStringLiteral("/file-drop-hover.png"));
    EXPECT_GT(brightIn(hover, QRect(330, 60, 600, 120)), 200) << "the mascot and the file glyph";
    ASSERT_TRUE(source.drop()) << source.log().toStdString();

    const QString copy = inbox + QStringLiteral("/quarterly report.pdf");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(copy); }, 4000));
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF-1.4 numbers");
    EXPECT_FALSE(QFileInfo::exists(inbox + QStringLiteral("/second.txt"))) << "only the first file is taken";
    EXPECT_EQ(QFileInfo(inbox).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    QThread::msleep(2300);
    d.shot(artifacts + QStringLiteral("/file-drop-uploading.png"));
    // The presentation ends on the page that asks what to do with the file.
    QThread::msleep(3500);
    const QImage choose = d.shot(artifacts + QStringLiteral("/file-drop-choose.png"));
    EXPECT_GT(brightIn(choose, QRect(430, 110, 180, 30)), 300) << "the question pill";
}

TEST(IslandFileDropX11, NamesOfAnyLegalBytesAreCopiedAndAFailedCopyIsSaid)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    xcb_window_t panel = 0;
    startIsland(d, panel);
    if (HasFatalFailure())
        return;
    const QByteArray inbox = QFile::encodeName(HookServer::defaultSupportDir() + QStringLiteral("/inbox"));
    QDir().mkpath(artifacts);
    // The scene's 640 points lie at the screen's centre, from its top.
    const int sx = (1280 - 640) / 2;
    const QRect askPill(sx + 114, 113, 168, 26);
    const QRect mailPill(sx + 290, 113, 120, 26);
    const QRect reasonLine(sx + 114, 93, 300, 14);

    auto dropFile = [&](const QByteArray &path) {
        // Sent as drag sources send it: the path's bytes percent-encoded.
        XdndSource source(d.display().toUtf8(), "file://" + path.toPercentEncoding("/") + "\r\n");
        ASSERT_TRUE(source.ok());
        ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(600, 60), QPoint(620, 90)}))
            << source.log().toStdString();
        EXPECT_TRUE(source.accepted());
        ASSERT_TRUE(source.drop()) << source.log().toStdString();
    };

    struct Case
    {
        const char *what;
        QByteArray name;
    };
    for (const Case &c : {Case{"not UTF-8", "bad\xff\xfe.txt"}, Case{"255 bytes", QByteArray(251, 'n') + ".txt"}}) {
        SCOPED_TRACE(c.what);
        const QByteArray data = "the bytes of " + c.name;
        dropFile(writeRawFile(c.name, data));
        if (HasFatalFailure())
            return;
        const QByteArray copy = inbox + '/' + c.name;
        EXPECT_TRUE(waitFor([&] { return readRaw(copy) == data; }, 8000)) << "no copy under the name's own bytes";
        QImage page;
        EXPECT_TRUE(waitFor([&] { page = d.shot(); return brightIn(page, askPill) > 300; }, 15000))
            << "the choose page offers the question";
        d.shot(artifacts + QStringLiteral("/file-drop-%1.png").arg(c.name.size() > 200 ? "long-name" : "raw-name"));
        EXPECT_EQ(reddishIn(page, reasonLine), 0) << "no failure said";
        // The title stays on the card, a long name shortened.
        EXPECT_EQ(brightIn(page, QRect(sx + 622, 70, 18, 20)), 0) << "the title runs off the card";
    }

    // A folder in the inbox under the dropped name: the copy fails, the
    // folder stays, and the page says so instead of offering the file.
    std::filesystem::create_directories((inbox + "/blocked.txt/inner").toStdString());
    dropFile(writeRawFile("blocked.txt", "blocked"));
    if (HasFatalFailure())
        return;
    QImage page;
    EXPECT_TRUE(waitFor([&] { page = d.shot(); return reddishIn(page, reasonLine) > 30; }, 15000))
        << "no reason on the page: " << d.shot(artifacts + QStringLiteral("/file-drop-failed-missing.png")).isNull();
    page.save(artifacts + QStringLiteral("/file-drop-failed.png"));
    EXPECT_GT(brightIn(page, QRect(sx + 114, 72, 300, 16)), 100) << "the title";
    EXPECT_LT(brightIn(page, askPill), 20) << "the question is offered";
    EXPECT_LT(brightIn(page, mailPill), 20) << "sending is offered";
    EXPECT_TRUE(std::filesystem::is_directory((inbox + "/blocked.txt/inner").toStdString()));
}

TEST(IslandFileDropX11, WhileAFileHoversOverTheDropTextTheMascotStaysInTheCardsLeftPart)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    xcb_window_t panel = 0;
    startIsland(d, panel);
    if (HasFatalFailure())
        return;
    QDir().mkpath(artifacts);
    const QString file = writeFile(QStringLiteral("a rather long name for a quarterly report of the year.pdf"), "%PDF");
    XdndSource source(d.display().toUtf8(), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toUtf8() + "\r\n");
    ASSERT_TRUE(source.ok());
    // The scene's 640 points lie at the screen's centre, from its top. The
    // pointer rests over the chips, low in the card, so the file it carries
    // hangs below the text.
    const int sx = (1280 - 640) / 2;
    ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(sx + 260, 120), QPoint(sx + 300, 148)}))
        << source.log().toStdString();
    // The title and the chips: from 196 points in, between y 80 and 122.
    const QRect text(sx + 196, 78, 200, 46);
    // The mascot's white body; the text (#D5D7DB at most) is never this light.
    auto body = [](const QImage &img, const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.pixelColor(x, y).lightnessF() > 0.87;
        return n;
    };
    // The title shows, at full strength, once the scene has come in.
    QImage hover;
    EXPECT_TRUE(waitFor([&] {
        hover = d.shot();
        return brightIn(hover, text) > 60 && body(hover, QRect(sx + 60, 70, 340, 70)) > 200;
    }, 8000)) << "no drop text and mascot: " << brightIn(hover, text) << " " << body(hover, QRect(sx + 60, 70, 340, 70))
              << d.shot(artifacts + QStringLiteral("/file-drop-over-text-missing.png")).isNull();
    hover.save(artifacts + QStringLiteral("/file-drop-over-text.png"));
    EXPECT_LT(body(hover, text), 20) << "the mascot covers the drop text";
    EXPECT_TRUE(source.drop()) << source.log().toStdString();
}

TEST(IslandFileDropX11, AVeryLongNameWrapsOntoTwoLinesInsideTheCardWhenReady)
{
    Desktop d;
    ASSERT_TRUE(d.ready);
    ClickCatcher catcher(d.display().toUtf8(), 1280, 800);
    Pebblo app(d, {});
    xcb_window_t panel = 0;
    startIsland(d, panel);
    if (HasFatalFailure())
        return;
    QDir().mkpath(artifacts);
    const QString file = writeFile(QStringLiteral("the minutes of the very long meeting about the budget of the next "
                                                  "year and of the year after it, with every annex, every vote and every note taken by "
                                                  "the secretary of the board.pdf"),
                                   "%PDF");
    XdndSource source(d.display().toUtf8(), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toUtf8() + "\r\n");
    ASSERT_TRUE(source.ok());
    ASSERT_TRUE(source.enterAndMove(panel, {QPoint(640, 12), QPoint(600, 60), QPoint(620, 90)}))
        << source.log().toStdString();
    ASSERT_TRUE(source.drop()) << source.log().toStdString();

    // The scene's 640 points lie at the screen's centre, from its top; the
    // card ends 10 points before the scene does.
    const int sx = (1280 - 640) / 2;
    const QRect pastCard(sx + 631, 48, 8, 110);
    // The island open on the scene: black on both sides of the card.
    auto open = [&](const QImage &img) { return dark(img, sx + 4, 100) && dark(img, sx + 4, 150); };
    // Text on the dark card: anything clearly lighter than it.
    auto lit = [](const QImage &img, const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.pixelColor(x, y).lightnessF() > 0.35;
        return n;
    };
    const QRect askPill(sx + 114, 113, 168, 26);
    QImage page;
    const bool ready = waitFor([&] {
        page = d.shot();
        if (!open(page))
            return false;
        return brightIn(page, askPill) > 300;
    }, 20000);
    ASSERT_TRUE(ready) << "no choose page: " << d.shot(artifacts + QStringLiteral("/file-drop-long-name-missing.png")).isNull();

    // Settled on the choose page: the title on two lines, both inside the card.
    const QRect firstLine(sx + 114, 55, 400, 16), secondLine(sx + 114, 72, 400, 16);
    EXPECT_TRUE(waitFor([&] {
        page = d.shot();
        return brightIn(page, firstLine) > 150 && brightIn(page, secondLine) > 150;
    }, 8000)) << "not two lines of title: " << brightIn(page, firstLine) << " " << brightIn(page, secondLine);
    page.save(artifacts + QStringLiteral("/file-drop-long-name-ready.png"));
    EXPECT_EQ(lit(page, pastCard), 0) << "the title runs off the card";
    EXPECT_EQ(lit(page, QRect(sx + 114, 42, 500, 8)), 0) << "the title rises above the card";
}
