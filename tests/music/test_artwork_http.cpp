// Artwork through a loopback HTTP server standing in for Spotify's web and
// image hosts: the lookup, the cache, and bounded bodies, decodes and waits.

#include "music_test_support.h"

#include "music/artwork_fetcher.h"
#include "music/spotify_controller.h"
#include "support/wait_for.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Encodes a single-colour picture in memory. The format matters for the 9000 by 9000 one: at one
// bit per pixel it needs about 10 MB here, where 32 bits would need over 300 MB, and it compresses
// to a small body, so it is the picture's dimensions that are put to the test.
QByteArray png(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return data;
}

// One request per connection; the answer chosen by the path.
class ArtServer : public QTcpServer
{
public:
    // Request paths in order of arrival; the tests read their number to tell a cache hit from a
    // new fetch.
    QStringList paths;
    QString lastOEmbedUrl;

    ArtServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so take them until none is
            // left.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    // Forgotten together with the socket. A later socket could get the same
                    // address and would otherwise find "done" and go unanswered.
                    m_buffers.remove(s);
                    s->deleteLater();
                });
            }
        });
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
    void reply(QTcpSocket *s, int status, const QByteArray &body, const QByteArray &type = "image/png")
    {
        // "Connection: close" makes the client open a new connection for its next request, which
        // the one-answer-per-socket rule in onData depends on.
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type + "\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the pending bytes have been written.
        s->disconnectFromHost();
    }

    // A request may arrive in pieces, so bytes are gathered until the blank line that ends the
    // headers. The buffer then becomes the marker "done", and later data on that socket is
    // ignored.
    void onData(QTcpSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        if (buf == "done")
            return;
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        // Copied first, because buf refers to the stored buffer that the marker overwrites.
        const QByteArray request = buf;
        buf = "done";
        // The second word of the request line is the target: "GET /img/abc.png HTTP/1.1" gives
        // "/img/abc.png".
        const QUrl url(QString::fromLatin1(request.split(' ').value(1)));
        const QString path = url.path();
        paths.append(path);
        if (path == "/oembed") {
            lastOEmbedUrl = QUrlQuery(url).queryItemValue("url", QUrl::FullyDecoded);
            // The last part of the looked-up link names the picture: ".../track/abc" leads to
            // "/img/abc.png". A test thus picks the server's behaviour through the track id.
            const QString id = lastOEmbedUrl.section('/', -1);
            reply(s, 200, QStringLiteral(R"({"thumbnail_url": "%1/img/%2.png", "title": "x"})").arg(origin(), id).toUtf8(),
                  "application/json");
        } else if (path == "/img/missing.png") {
            reply(s, 404, "no");
        } else if (path == "/img/huge.png") {
            // Sized from the fetcher's own limit, so it stays too big if that limit changes.
            reply(s, 200, QByteArray(ArtworkFetcher::maxBodyBytes + 1024, 'x'));
        } else if (path == "/img/giant.png") {
            reply(s, 200, png(9000, 9000, QImage::Format_Mono));
        } else if (path == "/img/text.png") {
            reply(s, 200, "hello", "text/plain");
        } else if (path == "/img/hang.png") {
            // Never answered.
        } else if (path == "/img/slow.png") {
            // The socket is the timer's context, so the answer is dropped if the client has gone
            // by then.
            QTimer::singleShot(400, s, [this, s] { reply(s, 200, png(8, 8)); });
        } else if (path.startsWith("/img/")) {
            reply(s, 200, png(64, 64));
        } else {
            reply(s, 404, "");
        }
    }

    QHash<QTcpSocket *, QByteArray> m_buffers;
};

class Artwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        // The pill is active and the player is on the bus before the controller is built.
        t.activate(SpotifyController::pillId);
        bus.addPlayer(SpotifyController::busName);
        SpotifyController::Dependencies deps;
        deps.state = t.state.get();
        deps.bus = &bus;
        deps.center = &t.center;
        deps.settings = &t.settings;
        deps.fetcher = &fetcher;
        deps.loopbackWebOrigin = QUrl(server.origin());
        c = std::make_unique<SpotifyController>(deps);
    }

    // Spotify says this plays; without the permission flag the artwork is
    // looked up at once.
    void plays(const QString &id)
    {
        c->handleNotification(QStringLiteral("Playing"), id, QStringLiteral("T"), QStringLiteral("A"),
                              QStringLiteral("L"), 1000.0, 0.0);
    }
    // Also true when no load was ever started, so tests that expect a fetch check the server's
    // paths as well.
    bool settled() { return !c->artworkLoadingId(); }

    ArtServer server;
    // The time-out in milliseconds, short so that the unanswered request ends soon.
    ArtworkFetcher fetcher{1500};
    MusicTestState t;
    FakeMprisBus bus;
    // Declared last and so destroyed first, while the objects its dependencies point to still
    // exist.
    std::unique_ptr<SpotifyController> c;
};

TEST_F(Artwork, AWebLinkIsLookedUpOnceThenTheCacheAnswers)
{
    plays("spotify:track:abc");
    ASSERT_TRUE(waitFor([&] { return settled(); }, 15000));
    EXPECT_TRUE(c->hasArtwork());
    EXPECT_EQ(c->artwork().size(), QSize(64, 64));
    EXPECT_EQ(server.paths, QStringList({"/oembed", "/img/abc.png"}));
    EXPECT_EQ(server.lastOEmbedUrl, "https://open.spotify.com/track/abc");

    plays("spotify:episode:ep1");
    EXPECT_FALSE(c->hasArtwork()); // a new item never keeps the old picture
    ASSERT_TRUE(waitFor([&] { return settled() && c->hasArtwork(); }, 15000));
    plays("spotify:track:abc");
    EXPECT_TRUE(c->hasArtwork()); // from the cache, at once
    c->loadArtwork(*c->track());
    // Two items at two requests each. Playing the first again and loading it explicitly added
    // none.
    EXPECT_EQ(server.paths.size(), 4);
}

TEST_F(Artwork, AnAdvertisementWithoutAnAcceptedAddressHasNoArtwork)
{
    plays("spotify:ad:1");
    EXPECT_TRUE(settled());
    EXPECT_FALSE(c->hasArtwork());
    EXPECT_TRUE(server.paths.isEmpty());
}

TEST_F(Artwork, FailuresLeaveNoArtworkAndTheNextCallTriesAgain)
{
    struct Case
    {
        const char *image;
        const char *why;
    };
    // Each name is both the track id and the picture the server is asked for. The lookup itself
    // succeeds every time and the fault lies in the picture, hence two requests per attempt and
    // four after the second; a failure must not be remembered as an answer.
    for (const Case &k : {Case{"missing", "404"}, Case{"huge", "body over the limit"},
                          Case{"giant", "picture too large to decode"}, Case{"text", "no image"},
                          Case{"hang", "no answer in time"}}) {
        server.paths.clear();
        QElapsedTimer clock;
        clock.start();
        plays(QStringLiteral("spotify:track:%1").arg(k.image));
        ASSERT_TRUE(waitFor([&] { return settled(); }, 20000)) << k.why;
        EXPECT_FALSE(c->hasArtwork()) << k.why;
        EXPECT_EQ(server.paths.size(), 2) << k.why << " " << server.paths.join(",").toStdString();
        // A little under the fetcher's 1500 ms, to allow for coarse timers.
        if (QByteArray(k.image) == "hang")
            EXPECT_GE(clock.elapsed(), 1400) << "gave up before the time-out";
        c->loadArtwork(*c->track());
        ASSERT_TRUE(waitFor([&] { return settled(); }, 20000)) << k.why;
        EXPECT_EQ(server.paths.size(), 4) << k.why << ": not tried again";
    }
}

TEST_F(Artwork, APictureThatArrivesAfterASkipIsCachedButNotShown)
{
    plays("spotify:track:slow");
    ASSERT_EQ(c->artworkLoadingId(), "spotify:track:slow");
    c->loadArtwork(*c->track()); // a second call while it loads starts nothing
    // The advertisement starts no lookup of its own, so the slow picture arrives while another
    // item is current.
    plays("spotify:ad:2");
    ASSERT_TRUE(waitFor([&] { return c->artworkCacheOrder().contains("spotify:track:slow"); }, 15000));
    EXPECT_FALSE(c->hasArtwork());
    EXPECT_EQ(server.paths.count("/oembed"), 1);
    plays("spotify:track:slow");
    EXPECT_TRUE(c->hasArtwork());
}

TEST_F(Artwork, TheStatusAddressAndALocalPictureAreTakenDirectly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("cover.png");
    QImage(20, 10, QImage::Format_RGB32).save(file);
    for (const QString &address : {server.origin() + "/img/direct.png", QUrl::fromLocalFile(file).toString()}) {
        server.paths.clear();
        // The id is derived from the address so that the two rounds differ; with a shared id the
        // second would be answered by the first one's cache entry. The track is not playing yet,
        // so the picture goes to the cache first.
        SpotifyTrack track{QStringLiteral("spotify:track:") + QString::number(qHash(address)), "T", "A", "L", 10,
                           address};
        c->loadArtwork(track);
        ASSERT_TRUE(waitFor([&] { return c->artworkCacheOrder().contains(track.id); }, 15000)) << address.toStdString();
        EXPECT_FALSE(server.paths.contains("/oembed"));
        // Shown from the cache once that item plays.
        c->handleNotification(QStringLiteral("Playing"), track.id, track.title, {}, {}, 10000.0, 0.0);
        EXPECT_TRUE(c->hasArtwork());
    }
    // The local file was shown last. Its 20 by 10 size tells it from the server's 64 by 64
    // pictures.
    EXPECT_EQ(c->artwork().size(), QSize(20, 10));
    // Not a regular file: nothing is read.
    EXPECT_FALSE(ArtworkFetcher::readFile(dir.path()));
    // This device has no end, so reading it to the end would not return.
    EXPECT_FALSE(ArtworkFetcher::readFile("/dev/zero"));
}

} // namespace
