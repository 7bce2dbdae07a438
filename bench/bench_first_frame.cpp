// links: pebblo_island Qt6::Core Qt6::Gui Qt6::Quick xcb xcb-shm xcb-xtest
//
// What the user waits for, read from the screen: the program runs under a
// private Xvfb with openbox, driven from outside (its hook socket, fed as
// the relay feeds it, and XTest clicks), while a probe grabs the island's
// area every millisecond through X shared memory. Beside it, in the same
// run and interleaved round by round, a minimal Qt Quick window that
// changes a Text on a socket message or a click, on the same software
// scene graph. Then the open island at rest (pointer on it, six
// minis in costume and the main mascot) against the minimal window animating
// one item, CPU over the same seconds. Prints median, p90 and p99 per case.
// The card and the open island are complete when the island's spring ends,
// plus a frame: judged from the spring's first frame (the card's first
// changed pixel; the open island's first pixel below the bar, for the X
// server shows the old picture moved with the growing window before it),
// and printed from the request too.
//
//   bench_first_frame [--rounds N] [--shots DIR] [path-to-pebblo]
//   bench_first_frame --minimal-text SOCKET   (the window measured beside it)
//   bench_first_frame --minimal-window        (the animating one, for CPU)
//
// The island's area is found on the screen (what differs from the root's
// colour at the top of the screen, closed, open and with the card), never
// taken from its window. Pixels that move by themselves (the mascot, the
// countdown bar) are learnt once per state and left out of "settled".

#include "island/spring_curve.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr uint32_t rootColour = 0x3a6ea5;
constexpr int screenW = 1920, screenH = 1080;

void sleepMs(int ms) { QThread::msleep(ms); }

double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return -1;
    return (rest[11].toDouble() + rest[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

int unixSocket(const QByteArray &path, bool listen)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), std::min<size_t>(size_t(path.size()), sizeof addr.sun_path - 1));
    const int rc = listen ? ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr)
                          : ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    if (rc != 0 || (listen && ::listen(fd, 8) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// --- the windows measured beside the program --------------------------------

int minimalText(int argc, char **argv, const QByteArray &socketPath)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setColor(Qt::black);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("data:text/plain,") +
                        QString::fromLatin1(QByteArray("import QtQuick\n"
                                                       "Item {\n"
                                                       "  width: 300; height: 80\n"
                                                       "  property int n: 0\n"
                                                       "  Text { anchors.centerIn: parent; color: 'white';"
                                                       " font.pixelSize: 20; text: 'message ' + n }\n"
                                                       "  MouseArea { anchors.fill: parent; onClicked: n++ }\n"
                                                       "}\n")
                                                .toPercentEncoding())));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.setPosition(100, 700);
    view.show();
    ::unlink(socketPath.constData());
    const int server = unixSocket(socketPath, true);
    if (server < 0)
        return 1;
    QSocketNotifier incoming(server, QSocketNotifier::Read);
    QObject::connect(&incoming, &QSocketNotifier::activated, [&] {
        const int fd = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        auto *reader = new QSocketNotifier(fd, QSocketNotifier::Read, &app);
        QObject::connect(reader, &QSocketNotifier::activated, [reader, fd, &view] {
            char buf[256];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                reader->setEnabled(false);
                reader->deleteLater();
                ::close(fd);
                return;
            }
            QObject *root = view.rootObject();
            root->setProperty("n", root->property("n").toInt() + 1);
        });
    });
    return app.exec();
}

int minimalWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setColor(Qt::transparent);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("data:text/plain,") +
                        QString::fromLatin1(QByteArray("import QtQuick\n"
                                                       "Item {\n"
                                                       "  width: 720; height: 440\n"
                                                       "  Rectangle {\n"
                                                       "    width: 20; height: 20; radius: 10; color: 'white'; y: 10\n"
                                                       "    NumberAnimation on x { from: 340; to: 360; duration: 1000;"
                                                       " loops: Animation.Infinite }\n"
                                                       "  }\n"
                                                       "}\n")
                                                .toPercentEncoding())));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.setPosition(600, 600);
    view.show();
    return app.exec();
}

// --- the probe ---------------------------------------------------------------

struct Frame
{
    QRect rect;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[size_t(y - rect.top()) * rect.width() + (x - rect.left())] & 0xffffff; }
};

class Probe
{
public:
    explicit Probe(xcb_connection_t *c, xcb_window_t root) : m_c(c), m_root(root) {}
    ~Probe() { release(); }

    void setRect(const QRect &r)
    {
        release();
        m_rect = r;
        m_id = shmget(IPC_PRIVATE, size_t(r.width()) * r.height() * 4, IPC_CREAT | 0600);
        m_data = static_cast<uint32_t *>(shmat(m_id, nullptr, 0));
        shmctl(m_id, IPC_RMID, nullptr);
        m_seg = xcb_generate_id(m_c);
        xcb_shm_attach(m_c, m_seg, uint32_t(m_id), 0);
    }
    QRect rect() const { return m_rect; }

    // The area now, in place.
    const uint32_t *grab()
    {
        auto cookie = xcb_shm_get_image(m_c, m_root, int16_t(m_rect.x()), int16_t(m_rect.y()), uint16_t(m_rect.width()),
                                        uint16_t(m_rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0);
        free(xcb_shm_get_image_reply(m_c, cookie, nullptr));
        return m_data;
    }
    Frame frame()
    {
        const uint32_t *p = grab();
        Frame f{m_rect, std::vector<uint32_t>(p, p + size_t(m_rect.width()) * m_rect.height())};
        return f;
    }

private:
    void release()
    {
        if (!m_data)
            return;
        xcb_shm_detach(m_c, m_seg);
        xcb_flush(m_c);
        shmdt(m_data);
        m_data = nullptr;
    }
    xcb_connection_t *m_c;
    xcb_window_t m_root;
    QRect m_rect;
    int m_id = -1;
    xcb_shm_seg_t m_seg = 0;
    uint32_t *m_data = nullptr;
};

// What differs from the root's colour in a frame.
QRect drawnArea(const Frame &f)
{
    QRect r;
    for (int y = f.rect.top(); y <= f.rect.bottom(); ++y)
        for (int x = f.rect.left(); x <= f.rect.right(); ++x)
            if (f.at(x, y) != rootColour)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A state's picture and the pixels of it that hold still (1) or move by
// themselves (0), learnt over a second and widened, as a mascot or a
// draining bar moves by more than it did while watched.
struct Look
{
    Frame picture;
    std::vector<uint8_t> still;
};

Look learn(Probe &probe, int ms = 1200)
{
    Look look{probe.frame(), {}};
    const QRect r = look.picture.rect;
    std::vector<uint8_t> moved(look.picture.px.size(), 0);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        const uint32_t *p = probe.grab();
        for (size_t i = 0; i < moved.size(); ++i)
            moved[i] |= (p[i] & 0xffffff) != (look.picture.px[i] & 0xffffff);
        sleepMs(15);
    }
    look.still.assign(moved.size(), 1);
    const int w = r.width(), h = r.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (moved[size_t(y) * w + x])
                for (int yy = std::max(0, y - 8); yy <= std::min(h - 1, y + 8); ++yy)
                    for (int xx = std::max(0, x - 48); xx <= std::min(w - 1, x + 48); ++xx)
                        look.still[size_t(yy) * w + xx] = 0;
    return look;
}

// Whether the still pixels of `look` inside `part` (probe coordinates) show in p.
bool shows(const Look &look, const uint32_t *p, const QRect &part)
{
    const QRect r = look.picture.rect;
    const QRect a = part.intersected(r).translated(-r.topLeft());
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const size_t row = size_t(y) * r.width();
        for (int x = a.left(); x <= a.right(); ++x)
            if (look.still[row + x] && (p[row + x] & 0xffffff) != (look.picture.px[row + x] & 0xffffff))
                return false;
    }
    return true;
}

// Where p differs from `look` on its still pixels (screen coordinates).
QRect changedArea(const Look &look, const uint32_t *p)
{
    const QRect r = look.picture.rect;
    QRect a;
    for (int y = 0; y < r.height(); ++y) {
        const size_t row = size_t(y) * r.width();
        for (int x = 0; x < r.width(); ++x)
            if (look.still[row + x] && (p[row + x] & 0xffffff) != (look.picture.px[row + x] & 0xffffff))
                a |= QRect(x, y, 1, 1);
    }
    return a.translated(r.topLeft());
}

// The card's buttons: the rows of the settled card that hold a long run of
// the light fill of its Allow button, across the card's width.
std::optional<QRect> buttonRows(const Frame &f, const QRect &card)
{
    int top = -1, bottom = -1;
    for (int y = card.top() + card.height() / 3; y <= card.bottom(); ++y) {
        int run = 0, best = 0;
        for (int x = card.left(); x <= card.right(); ++x) {
            const uint32_t c = f.at(x, y);
            const int r = int(c >> 16 & 0xff), g = int(c >> 8 & 0xff), b = int(c & 0xff);
            run = (r > 215 && g > 215 && b > 215) ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= 30) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    if (top < 0)
        return std::nullopt;
    return QRect(card.left(), top - 3, card.width(), bottom - top + 7).intersected(card);
}

// One round's times from the event, in ms (-1: not seen within the watch).
struct Times
{
    double firstChange = -1;
    QRect firstChanged;
    Frame first;
    double firstBelow = -1;
    double partSettled = -1;
    double allSettled = -1;
    // The last grab that still differed from the end on `after`'s still
    // pixels, and where: what settles last, seen even when not settled.
    double lastChange = -1;
    QRect lastChanged;
};

// Grabs every millisecond from `clock`'s start for `ms`: the first grab that
// differs from `before` (on its still pixels; below row `belowY` too), and
// the first grab from which on the picture stays as it ends, within a few
// levels of grey (a spring's last sub-pixel steps only shade edges) on the
// pixels that `after` holds still, in `part` and whole.
Times watch(Probe &probe, const QElapsedTimer &clock, const Look &before, const Look *after, int belowY,
            const QRect &part, int ms)
{
    Times t;
    const QRect all = probe.rect();
    const QRect below(all.left(), belowY, all.width(), all.bottom() - belowY + 1);
    const size_t n = size_t(all.width()) * all.height();
    std::vector<double> at;
    std::vector<uint8_t> grey;
    if (after)
        grey.reserve(n * size_t(ms + 16));
    qint64 next = clock.nsecsElapsed();
    while (clock.elapsed() < ms) {
        const uint32_t *p = probe.grab();
        const double now = clock.nsecsElapsed() / 1e6;
        if (t.firstChange < 0 && !shows(before, p, all)) {
            t.firstChange = now;
            t.firstChanged = changedArea(before, p);
            t.first = Frame{all, std::vector<uint32_t>(p, p + n)};
        }
        if (belowY >= 0 && t.firstBelow < 0 && !shows(before, p, below))
            t.firstBelow = now;
        if (after) {
            at.push_back(now);
            for (size_t i = 0; i < n; ++i) {
                const uint32_t c = p[i];
                grey.push_back(uint8_t(((c >> 16 & 0xff) * 77 + (c >> 8 & 0xff) * 150 + (c & 0xff) * 29) >> 8));
            }
        }
        next += 1000000;
        const qint64 wait = next - clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(wait / 1000);
        else
            next = clock.nsecsElapsed();
    }
    if (!after || at.empty())
        return t;
    const uint8_t *last = grey.data() + (at.size() - 1) * n;
    auto matches = [&](size_t k, const QRect &r) {
        const uint8_t *g = grey.data() + k * n;
        const QRect a = r.intersected(all).translated(-all.topLeft());
        for (int y = a.top(); y <= a.bottom(); ++y) {
            const size_t row = size_t(y) * all.width();
            for (int x = a.left(); x <= a.right(); ++x)
                if (after->still[row + x] && std::abs(int(g[row + x]) - int(last[row + x])) > 24)
                    return false;
        }
        return true;
    };
    for (size_t k = at.size() - 1; k-- > 0;) {
        const uint8_t *g = grey.data() + k * n;
        QRect r;
        for (int y = 0; y < all.height(); ++y) {
            const size_t row = size_t(y) * all.width();
            for (int x = 0; x < all.width(); ++x)
                if (after->still[row + x] && std::abs(int(g[row + x]) - int(last[row + x])) > 24)
                    r |= QRect(x, y, 1, 1);
        }
        if (!r.isEmpty()) {
            t.lastChange = at[k];
            t.lastChanged = r.translated(all.topLeft());
            break;
        }
    }
    // Settled: as the last grab from then on, for at least the watch's last 300 ms.
    auto settledAt = [&](const QRect &r) {
        size_t k = at.size() - 1;
        while (k > 0 && matches(k - 1, r))
            --k;
        return at.back() - at[k] >= 300 ? at[k] : -1.0;
    };
    t.allSettled = settledAt(all);
    t.partSettled = part.isEmpty() ? -1 : settledAt(part);
    return t;
}

// Waits until the area shows `look` for 300 ms in a row (at most `ms`).
bool settleOn(Probe &probe, const Look &look, int ms = 6000)
{
    QElapsedTimer t, held;
    t.start();
    bool holding = false;
    while (t.elapsed() < ms) {
        if (shows(look, probe.grab(), probe.rect())) {
            if (!holding)
                held.start();
            holding = true;
            if (held.elapsed() >= 300)
                return true;
        } else {
            holding = false;
        }
        sleepMs(10);
    }
    return false;
}

// Waits until nothing in the area changes for `quiet` ms, ignoring `moving`'s
// moving pixels when given (at most `ms`).
void settleQuiet(Probe &probe, int quiet, int ms)
{
    Frame last = probe.frame();
    QElapsedTimer t, since;
    t.start();
    since.start();
    while (t.elapsed() < ms && since.elapsed() < quiet) {
        sleepMs(20);
        Frame now = probe.frame();
        if (now.px != last.px) {
            since.restart();
            last = std::move(now);
        }
    }
}

struct Stats
{
    std::vector<double> v;
    int missed = 0;
    void add(double x)
    {
        if (x < 0)
            ++missed;
        else
            v.push_back(x);
    }
    double q(double f) const
    {
        if (v.empty())
            return -1;
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, size_t(f * (s.size() - 1) + 0.5))];
    }
};

void printRow(const char *what, const Stats &mine, const Stats *theirs, double goalMedian, double goalP99)
{
    std::printf("%-62s %7.1f %7.1f %7.1f ms  (n %zu", what, mine.q(0.5), mine.q(0.9), mine.q(0.99), mine.v.size());
    if (mine.missed)
        std::printf(", %d not seen", mine.missed);
    std::printf(")");
    if (theirs)
        std::printf("  minimal window %6.1f %6.1f %6.1f ms", theirs->q(0.5), theirs->q(0.9), theirs->q(0.99));
    if (goalMedian > 0)
        std::printf("  goal median <= %.0f, p99 <= %.0f: %s", goalMedian, goalP99,
                    mine.q(0.5) >= 0 && mine.q(0.5) <= goalMedian && mine.q(0.99) <= goalP99 && !mine.missed ? "met"
                                                                                                            : "NOT MET");
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--minimal-text") == 0) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return minimalText(argc, argv, argv[2]);
    }
    if (argc > 1 && qstrcmp(argv[1], "--minimal-window") == 0) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return minimalWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 30;
    QString shots;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        if (args.first() == QLatin1String("--rounds") && args.size() > 1) {
            rounds = std::max(0, args.at(1).toInt());
            args = args.mid(2);
        } else if (args.first() == QLatin1String("--shots") && args.size() > 1) {
            shots = args.at(1);
            args = args.mid(2);
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args.first()));
            return 2;
        }
    }
    const QString pebblo = !args.isEmpty() ? args.first()
                                           : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/pebblo");
    if (!QFile::exists(pebblo)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(pebblo));
        return 1;
    }

    QTemporaryDir home;
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screenW).arg(screenH),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
        number += xvfb.readAllStandardOutput();
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/.local/state"));
    QTemporaryDir runtime(QStringLiteral("/dev/shm/pebblo-bench-XXXXXX"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("QSG_RENDER_TIMING"));

    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {});
    wm.waitForStarted();
    sleepMs(800);

    xcb_connection_t *c = xcb_connect(display.toUtf8().constData(), nullptr);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    {
        const uint32_t back[] = {rootColour};
        xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXEL, back);
        xcb_clear_area(c, 0, root, 0, 0, 0, 0);
        xcb_flush(c);
    }
    auto pointer = [&](int x, int y) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
        xcb_flush(c);
    };
    auto click = [&] {
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    };
    auto key = [&](uint8_t code) {
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    };
    constexpr uint8_t escapeKey = 9;
    pointer(100, 1000);

    auto startProgram = [&](QProcess &p, const QString &path, const QStringList &a) {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(path, a);
        p.waitForStarted();
    };
    auto stopProgram = [](QProcess &p) {
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    };

    const QByteArray minimalSocket = QFile::encodeName(runtime.path() + QStringLiteral("/minimal.sock"));
    QProcess minimal;
    startProgram(minimal, QCoreApplication::applicationFilePath(), {QStringLiteral("--minimal-text"),
                                                                    QString::fromLocal8Bit(minimalSocket)});
    QProcess program;
    startProgram(program, pebblo, {});
    const QByteArray hookSocket = QFile::encodeName(home.path() + QStringLiteral("/.local/share/Brimlet/bl.sock"));

    // The relay's line: the agent's payload with what the relay adds.
    const QString payloads = QStringLiteral("/work/shared/agents/claude-code-2.1.358/");
    auto payload = [&](const QString &name) {
        QFile f(payloads + name);
        f.open(QIODevice::ReadOnly);
        QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        o.insert(QStringLiteral("pebblo_agent"), QStringLiteral("claude"));
        o.insert(QStringLiteral("term_program"), QStringLiteral("vscode"));
        o.insert(QStringLiteral("bundle_id"), QString());
        return o;
    };
    auto line = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; };
    auto send = [&](const QJsonObject &o, bool keepOpen = false) {
        const int fd = unixSocket(hookSocket, false);
        if (fd < 0)
            return -1;
        const QByteArray l = line(o);
        if (::write(fd, l.constData(), size_t(l.size())) != l.size()) {
            ::close(fd);
            return -1;
        }
        if (!keepOpen) {
            ::shutdown(fd, SHUT_WR);
            char buf[512];
            while (::read(fd, buf, sizeof buf) > 0) {
            }
            ::close(fd);
            return 0;
        }
        return fd;
    };
    auto event = [&](const QString &file, const QString &session, const QString &cwd) {
        QJsonObject o = payload(file);
        o.insert(QStringLiteral("session_id"), session);
        o.insert(QStringLiteral("cwd"), cwd);
        return o;
    };

    // Ready: the hook socket answers and the greeting is over.
    QElapsedTimer up;
    up.start();
    while (up.elapsed() < 20000 && !QFile::exists(QFile::decodeName(hookSocket)))
        sleepMs(100);
    Probe band(c, root);
    band.setRect(QRect(0, 0, screenW, 640));
    sleepMs(9000);
    settleQuiet(band, 1500, 20000);

    auto save = [&](const Frame &f, const QString &name) {
        if (shots.isEmpty())
            return;
        QImage img(f.rect.width(), f.rect.height(), QImage::Format_RGB32);
        std::memcpy(img.bits(), f.px.data(), f.px.size() * 4);
        img.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    };

    const QString visible = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString project = QStringLiteral("/home/user/project");
    send(event(QStringLiteral("SessionStart.json"), visible, project));
    send(event(QStringLiteral("UserPromptSubmit.json"), visible, project));
    sleepMs(1500);
    settleQuiet(band, 1500, 15000);

    // The collapsed island, as drawn.
    const Look bandRest = learn(band);
    const QRect compact = drawnArea(bandRest.picture);
    save(bandRest.picture, QStringLiteral("band-compact"));
    if (compact.isEmpty()) {
        std::fprintf(stderr, "no island on the screen\n");
        return 1;
    }

    // Learn the open island and the card on the whole band, then watch only
    // what they cover.
    auto openIsland = [&] {
        pointer(compact.center().x(), compact.center().y());
        sleepMs(400);
        click();
    };
    auto closeIsland = [&] {
        key(escapeKey);
        sleepMs(100);
        pointer(100, 1000);
    };
    openIsland();
    sleepMs(1500);
    settleQuiet(band, 800, 5000);
    {
        // The visible session into focus: its pill ("VS Code", the Claude
        // session in VS Code's terminal) leads the overview's grid of pills,
        // on the open island's right half.
        const QRect o = drawnArea(band.frame());
        pointer(o.left() + int(0.645 * o.width()), o.top() + int(0.39 * o.height()));
        sleepMs(300);
        click();
        sleepMs(1500);
        settleQuiet(band, 800, 5000);
    }
    const Look bandOpen = learn(band);
    const QRect open = drawnArea(bandOpen.picture);
    save(bandOpen.picture, QStringLiteral("band-open"));
    closeIsland();
    sleepMs(1500);
    if (!settleOn(band, bandRest, 8000))
        std::fprintf(stderr, "the island did not close after Escape\n");

    auto ask = [&](int round) {
        const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QJsonObject o = event(QStringLiteral("PermissionRequest.Bash.json"), session,
                              QStringLiteral("/home/user/project-%1").arg(round));
        return std::make_pair(session, o);
    };
    // The card goes as the agent's next event says the terminal answered.
    auto answer = [&](const QString &session, int fd, int round) {
        const QString cwd = QStringLiteral("/home/user/project-%1").arg(round);
        send(event(QStringLiteral("PostToolUse.Bash.json"), session, cwd));
        ::close(fd);
        send(event(QStringLiteral("SessionEnd.json"), session, cwd));
    };
    {
        auto [session, o] = ask(0);
        const int fd = send(o, true);
        sleepMs(2500);
        settleQuiet(band, 600, 4000);
        answer(session, fd, 0);
    }
    // Learnt again in the round loop's own probe below; here only its area.
    Frame cardBand;
    {
        auto [session, o] = ask(1);
        const int fd = send(o, true);
        sleepMs(2500);
        cardBand = band.frame();
        answer(session, fd, 1);
    }
    const QRect cardArea = drawnArea(cardBand);
    save(cardBand, QStringLiteral("band-card"));
    settleOn(band, bandRest, 8000);

    Probe probe(c, root);
    probe.setRect((compact | open | cardArea).adjusted(-4, -0, 4, 4).intersected(QRect(0, 0, screenW, screenH)));
    Probe minimalProbe(c, root);
    minimalProbe.setRect(QRect(100, 700, 300, 80));

    // Each state once more on the probe's own area.
    settleOn(probe, Look{[&] {
                             Frame f{probe.rect(), {}};
                             for (int y = probe.rect().top(); y <= probe.rect().bottom(); ++y)
                                 for (int x = probe.rect().left(); x <= probe.rect().right(); ++x)
                                     f.px.push_back(bandRest.picture.at(x, y));
                             return f;
                         }(),
                         [&] {
                             std::vector<uint8_t> s;
                             const int bw = bandRest.picture.rect.width();
                             for (int y = probe.rect().top(); y <= probe.rect().bottom(); ++y)
                                 for (int x = probe.rect().left(); x <= probe.rect().right(); ++x)
                                     s.push_back(bandRest.still[size_t(y) * bw + x]);
                             return s;
                         }()},
             4000);
    const Look rest = learn(probe);
    Look card, opened;
    QRect buttons;
    {
        auto [session, o] = ask(2);
        const int fd = send(o, true);
        sleepMs(2000);
        // Long enough to see the mascot blink twice (every 2.2 to 5.4 s):
        // its eyes are no pixels to wait on.
        card = learn(probe, 12000);
        answer(session, fd, 2);
        buttons = buttonRows(card.picture, cardArea).value_or(QRect());
        settleOn(probe, rest);
    }
    openIsland();
    sleepMs(1500);
    opened = learn(probe, 12000);
    closeIsland();
    settleOn(probe, rest);
    save(rest.picture, QStringLiteral("rest"));
    save(card.picture, QStringLiteral("card"));
    save(opened.picture, QStringLiteral("open"));
    std::printf("island's area: compact %dx%d+%d+%d, open %dx%d+%d+%d, card %dx%d+%d+%d, buttons' rows %d..%d\n",
                compact.width(), compact.height(), compact.x(), compact.y(), open.width(), open.height(), open.x(),
                open.y(), cardArea.width(), cardArea.height(), cardArea.x(), cardArea.y(), buttons.top(),
                buttons.bottom());
    std::fflush(stdout);
    if (buttons.isEmpty())
        std::fprintf(stderr, "no Allow button found on the card\n");

    Stats askFirst, askButtons, askFull, stepFirst, clickBelow, clickFull, minimalMessage, minimalClick;
    // The same ends from the animation's own start, the first frame that
    // answered (its first changed pixel).
    Stats askFullFromFirst, clickFullFromFirst;
    auto since = [](const Times &t) {
        return t.firstChange >= 0 && t.allSettled >= 0 ? t.allSettled - t.firstChange : -1.0;
    };
    const QString bashTools[] = {QStringLiteral("PreToolUse.Bash.json"), QStringLiteral("PreToolUse.Read.json")};
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        auto lastOf = [](const Stats &st, size_t before) { return st.v.size() > before ? st.v.back() : -1.0; };
        const size_t n0[] = {askFirst.v.size(), askButtons.v.size(), askFull.v.size(), stepFirst.v.size(),
                             clickBelow.v.size(), clickFull.v.size(), minimalMessage.v.size(), minimalClick.v.size(),
                             askFullFromFirst.v.size(), clickFullFromFirst.v.size()};
        // The minimal window: a message on its socket.
        {
            const Look before = learn(minimalProbe, 100);
            const int fd = unixSocket(minimalSocket, false);
            clock.start();
            if (::write(fd, "x", 1) != 1)
                std::fprintf(stderr, "minimal window: no write\n");
            minimalMessage.add(watch(minimalProbe, clock, before, nullptr, -1, {}, 150).firstChange);
            ::close(fd);
        }
        // A permission request from a new session.
        {
            auto [session, o] = ask(10 + i);
            const QByteArray l = line(o);
            const int fd = unixSocket(hookSocket, false);
            clock.start();
            if (::write(fd, l.constData(), size_t(l.size())) != l.size())
                std::fprintf(stderr, "no write to the hook socket\n");
            const Times t = watch(probe, clock, rest, &card, -1, buttons, 1500);
            askFirst.add(t.firstChange);
            askButtons.add(t.partSettled);
            askFull.add(t.allSettled);
            askFullFromFirst.add(since(t));
            std::printf("round %2d: ask: first pixel %.1f ms, last change %.1f ms after it at %dx%d+%d+%d%s\n", i + 1,
                        t.firstChange, t.lastChange - t.firstChange, t.lastChanged.width(), t.lastChanged.height(),
                        t.lastChanged.x(), t.lastChanged.y(), t.allSettled < 0 ? " (not settled)" : "");
            answer(session, fd, 10 + i);
            if (!settleOn(probe, rest))
                std::fprintf(stderr, "round %d: the island did not come back to rest after the card\n", i + 1);
        }
        // The minimal window: a click.
        {
            pointer(250, 740);
            sleepMs(150);
            const Look before = learn(minimalProbe, 100);
            clock.start();
            click();
            minimalClick.add(watch(minimalProbe, clock, before, nullptr, -1, {}, 150).firstChange);
            pointer(100, 1000);
        }
        // A click on the collapsed island.
        {
            pointer(compact.center().x(), compact.center().y());
            sleepMs(400);
            const Look before = learn(probe, 300);
            clock.start();
            click();
            const Times t = watch(probe, clock, before, &opened, compact.bottom() + 2, {}, 1500);
            if (i < 3) {
                save(before.picture, QStringLiteral("click-%1-before").arg(i));
                save(t.first, QStringLiteral("click-%1-first").arg(i));
            }
            clickBelow.add(t.firstBelow);
            clickFull.add(t.allSettled);
            clickFullFromFirst.add(t.firstBelow >= 0 && t.allSettled >= 0 ? t.allSettled - t.firstBelow : -1.0);
            std::printf("round %2d: click: first pixel %.1f ms at %dx%d+%d+%d, first below the bar %.1f ms, last change "
                        "%.1f ms after that at %dx%d+%d+%d%s\n",
                        i + 1, t.firstChange, t.firstChanged.width(), t.firstChanged.height(), t.firstChanged.x(),
                        t.firstChanged.y(), t.firstBelow, t.lastChange - t.firstBelow, t.lastChanged.width(),
                        t.lastChanged.height(), t.lastChanged.x(), t.lastChanged.y(),
                        t.allSettled < 0 ? " (not settled)" : "");
            // A step of the visible session, shown on the open island.
            const QJsonObject o = event(bashTools[i % 2], visible, project);
            const QByteArray l = line(o);
            const Look open = learn(probe, 300);
            if (i == 0)
                save(open.picture, QStringLiteral("step-before"));
            const int fd = unixSocket(hookSocket, false);
            clock.start();
            if (::write(fd, l.constData(), size_t(l.size())) != l.size())
                std::fprintf(stderr, "no write to the hook socket\n");
            stepFirst.add(watch(probe, clock, open, nullptr, -1, {}, 400).firstChange);
            ::close(fd);
            if (i == 0)
                save(probe.frame(), QStringLiteral("step-after"));
            closeIsland();
            if (!settleOn(probe, rest))
                std::fprintf(stderr, "round %d: the island did not close\n", i + 1);
        }
        std::printf("round %2d: ask %.1f / %.1f / %.1f ms (end %.1f ms after its first pixel), step %.1f ms, click "
                    "%.1f / %.1f ms (end %.1f ms after its first frame); minimal window %.1f, click %.1f ms\n",
                    i + 1, lastOf(askFirst, n0[0]), lastOf(askButtons, n0[1]), lastOf(askFull, n0[2]),
                    lastOf(askFullFromFirst, n0[8]), lastOf(stepFirst, n0[3]), lastOf(clickBelow, n0[4]),
                    lastOf(clickFull, n0[5]), lastOf(clickFullFromFirst, n0[9]), lastOf(minimalMessage, n0[6]),
                    lastOf(minimalClick, n0[7]));
        std::fflush(stdout);
    }
    stopProgram(minimal);

    // The open island at rest as the program starts with it: the main
    // mascot and the six minis in costume of its pills, the pointer on it;
    // the minimal window animating one item over the same seconds.
    send(event(QStringLiteral("SessionEnd.json"), visible, project));
    sleepMs(1000);
    QProcess animating;
    startProgram(animating, QCoreApplication::applicationFilePath(), {QStringLiteral("--minimal-window")});
    sleepMs(1500);
    openIsland();
    sleepMs(5000);
    save(band.frame(), QStringLiteral("band-open-at-rest"));
    Stats cpuOpen, cpuMinimal;
    // Six samples: the minimal window alone moves between 1.2 and 2.3 % from
    // one 10 s to the next.
    for (int i = 0; i < 6; ++i) {
        const double a = cpuSeconds(program.processId()), b = cpuSeconds(animating.processId());
        sleepMs(10000);
        cpuOpen.add((cpuSeconds(program.processId()) - a) * 10.0);
        cpuMinimal.add((cpuSeconds(animating.processId()) - b) * 10.0);
    }
    stopProgram(animating);
    const double open10 = cpuOpen.q(0.5), min10 = cpuMinimal.q(0.5);

    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) < 0)
        load[0] = -1;
    std::printf("\nfirst frames, %d rounds each, median / p90 / p99 (machine load %.1f):\n", rounds, load[0]);
    printRow("PermissionRequest (Bash, new session): first pixel changed", askFirst, &minimalMessage, 33, 50);
    printRow("  the same: Allow and Deny legible (buttons' pixels settled)", askButtons, nullptr, 0, 0);
    // The island's spring as designed, and one frame, from the spring's
    // start: the first frame that answers, whose own goal is the line above.
    const double designed = SpringCurve::durationMs(0.5, 0.72) + 1000.0 / 60;
    printRow("  the same: card fully drawn, from its first pixel", askFullFromFirst, nullptr, designed, designed);
    printRow("  the same: card fully drawn, from the request", askFull, nullptr, 0, 0);
    printRow("PreToolUse in a visible session: first pixel changed", stepFirst, &minimalMessage, 33, 50);
    printRow("click on the collapsed island: first pixel below the bar", clickBelow, &minimalClick, 33, 50);
    printRow("  the same: open island at full size, from its first frame", clickFullFromFirst, nullptr, designed,
             designed);
    printRow("  the same: open island at full size, from the click", clickFull, nullptr, 0, 0);
    std::printf("CPU, open at rest (mascot, six minis), pointer on it (6 x 10 s, median): %.2f %% of a core  minimal "
                "window animating %.2f %%  ratio %.2f  goal <= 3 x: %s\n",
                open10, min10, min10 > 0 ? open10 / min10 : 0.0, open10 <= 3 * min10 ? "met" : "NOT MET");

    stopProgram(program);
    wm.terminate();
    wm.waitForFinished(3000);
    xcb_disconnect(c);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return 0;
}
