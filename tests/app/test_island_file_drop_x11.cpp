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
