/*
 * Checks how WorkspaceCapture chooses screens, grabs them and answers with JPEG data URLs. A
 * capture first checks the selection, then hides the windows, waits on the scheduler, grabs the
 * screens in order, shows the windows again and replies. The fixture replaces the screens with
 * plain coloured pictures and the delay with virtual time, so run() has to advance the clock
 * before it waits for the answer. The last test grabs from a real X server instead.
 */
#include "bridge_answer.h"
#include "platform/virtual_time.h"
#include "support/wait_for.h"
#include "support/xvfb_server.h"
#include "workspace/workspace_capture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Monitors of given sizes; each grab gives a picture of the display's colour
// or fails, as set up.
class FakeStillSource : public StillCaptureSource
{
public:
    std::vector<CaptureDisplay> list;
    std::set<std::uint32_t> failing;   // grab refused
    std::set<std::uint32_t> unencodable; // a picture that cannot be written
    // Guards grabbed, so that grab() may be called from a thread other than the test's.
    mutable std::mutex mutex;
    std::vector<std::uint32_t> grabbed;

    void add(std::uint32_t id, int w, int h)
    {
        list.push_back(CaptureDisplay{id, QStringLiteral("M%1").arg(id), QRect(0, 0, w, h), 1.0});
    }
    std::vector<CaptureDisplay> displays() const override { return list; }
    std::optional<QImage> grab(const CaptureDisplay &d, QString *error) override
    {
        std::lock_guard lock(mutex);
        // Recorded before the refusal below, so a screen whose grab fails is listed too.
        grabbed.push_back(d.displayID);
        if (failing.count(d.displayID)) {
            *error = QStringLiteral("pantalla apagada");
            return std::nullopt;
        }
        // A null picture counts as a successful grab that cannot be encoded. It costs only this
        // screen, while the nullopt above fails the whole capture.
        if (unencodable.count(d.displayID))
            return QImage();
        QImage image(d.geometry.size(), QImage::Format_RGB32);
        image.fill(QColor(0, 0, 200));
        return image;
    }
};

using Answer = BridgeAnswer;

class CaptureTest : public testing::Test
{
protected:
    VirtualTime time;
    std::shared_ptr<FakeStillSource> source = std::make_shared<FakeStillSource>();
    BridgeAnswers replies;
    // Another name for the list in replies, which therefore has to be declared before it.
    QList<Answer> &answers = replies.list;
    QStringList windows;
    // The hooks note their calls in windows, so a test can check both that they ran and in which
    // order. The 150 is the delay in milliseconds that run() steps over.
    WorkspaceCapture capture{source,
                             replies.reply(),
                             WorkspaceCapture::Hooks{[this] { windows << "hide"; }, [this] { windows << "show"; }, 150},
                             time};

    // Runs a capture to its answer.
    Answer run(bool all, std::optional<std::uint32_t> selected = std::nullopt)
    {
        answers.clear();
        capture.capture("c", all, selected);
        // A refused selection is answered within the call; otherwise the capture must still be in
        // flight, waiting for the delay.
        EXPECT_TRUE(capture.inFlight() || !answers.isEmpty());
        time.advance(150);
        EXPECT_TRUE(waitFor([&] { return !answers.isEmpty(); }));
        EXPECT_FALSE(capture.inFlight());
        return answers.value(0);
    }
    static QImage decode(const QJsonValue &entry)
    {
        const QString url = entry.toObject().value("dataUrl").toString();
        EXPECT_TRUE(url.startsWith("data:image/jpeg;base64,"));
        // The prefix checked above is 23 characters long; the base64 text starts right after it.
        return QImage::fromData(QByteArray::fromBase64(url.mid(23).toLatin1()), "JPG");
    }
};

TEST(CaptureSize, LongerSideAtMost1920)
{
    // Smaller pictures are never enlarged: 1512x982 stays as it is. 2056x1329 is scaled by
    // 1920/2056, and 1329 becomes about 1241.1, so 1241. For 7680x2 the factor is 0.25 and the
    // height would be 0.5, but it comes out as 1, since a picture needs at least one row.
    const QList<std::pair<QSizeF, QSize>> cases{
        {{2560, 1440}, {1920, 1080}}, {{1512, 982}, {1512, 982}}, {{2056, 1329}, {1920, 1241}},
        {{1440, 2560}, {1080, 1920}}, {{1920, 1}, {1920, 1}},     {{7680, 2}, {1920, 1}},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(WorkspaceCapture::outputSize(in), out) << in.width() << "x" << in.height();
}

TEST_F(CaptureTest, OneScreenIsTheSelectedOne)
{
    source->add(1, 800, 600);
    source->add(2, 2560, 1440);
    const Answer a = run(false, 2);
    ASSERT_FALSE(a.error) << a.error->toStdString();
    const QJsonArray images = a.result["images"].toArray();
    ASSERT_EQ(images.size(), 1);
    // The number is the place among the screens of this capture, not the display's id, which is 2
    // here.
    EXPECT_EQ(images.at(0)["name"].toString(), "Pantalla 1");
    const QImage picture = decode(images.at(0));
    EXPECT_EQ(picture.size(), QSize(1920, 1080));
    // The source paints blue 200; the bound is loose because JPEG does not keep colours exactly.
    EXPECT_GT(qBlue(picture.pixel(960, 540)), 150);
    EXPECT_EQ(source->grabbed, std::vector<std::uint32_t>{2});
    EXPECT_EQ(windows, QStringList({"hide", "show"}));
}

TEST_F(CaptureTest, ErrorsClearTheFlagAndTakeNoPicture)
{
    EXPECT_EQ(run(true).error.value_or(""), "No se encuentra la pantalla seleccionada.");
    source->add(1, 100, 100);
    // Even with a single screen connected, a missing selection is an error and no screen is chosen
    // in its place.
    EXPECT_EQ(run(false).error.value_or(""), "No se encuentra la pantalla seleccionada.");
    EXPECT_EQ(run(false, 9).error.value_or(""), "No se encuentra la pantalla seleccionada.");
    // Brings the list to nine screens, one more than a capture of all of them allows.
    for (std::uint32_t id = 2; id <= 9; ++id)
        source->add(id, 100, 100);
    EXPECT_EQ(run(true).error.value_or(""), "Selecciona una pantalla: hay más de ocho conectadas.");
    // The refusals come before the delay, so no window was hidden and no screen grabbed.
    EXPECT_TRUE(source->grabbed.empty());
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(CaptureTest, EightScreensAreNumberedInOrderAndAnUnencodableOneIsLeftOut)
{
    for (std::uint32_t id = 1; id <= 8; ++id)
        source->add(id, 64, 48);
    Answer a = run(true);
    QJsonArray images = a.result["images"].toArray();
    ASSERT_EQ(images.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(images.at(i)["name"].toString(), QStringLiteral("Pantalla %1").arg(i + 1));

    source->list.resize(3);
    // Screen 2 is left out but screen 3 keeps its number, so the page can still tell which screen
    // a picture shows.
    source->unencodable = {2};
    images = run(true).result["images"].toArray();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.at(0)["name"].toString(), "Pantalla 1");
    EXPECT_EQ(images.at(1)["name"].toString(), "Pantalla 3");

    // With no picture left the capture is an error, not an empty list.
    source->unencodable = {1, 2, 3};
    EXPECT_EQ(run(true).error.value_or(""), "No se pudo generar la captura.");
}

TEST_F(CaptureTest, AFailedGrabDiscardsTheOthers)
{
    source->add(1, 64, 48);
    source->add(2, 64, 48);
    source->add(3, 64, 48);
    source->failing = {2};
    const Answer a = run(true);
    EXPECT_EQ(a.error.value_or(""), "No se pudo capturar: pantalla apagada");
    EXPECT_FALSE(a.result.contains("images"));
    // Screen 3 is not tried after screen 2 fails, and the picture already taken of screen 1 is not
    // sent. The windows must come back all the same.
    EXPECT_EQ(source->grabbed, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(windows, QStringList({"hide", "show"}));
}

TEST(X11Capture, APictureOfARealScreenScaledDown)
{
    XvfbServer server(QStringLiteral("2560x1440x24"));
    ASSERT_FALSE(server.display().isEmpty());
    ASSERT_EQ(server.run("xsetroot", {"-solid", "#00c800"}), 0);
    auto source = std::make_shared<X11StillCaptureSource>(server.display().toLatin1());
    const std::vector<CaptureDisplay> displays = source->displays();
    ASSERT_EQ(displays.size(), 1u);

    VirtualTime time;
    std::optional<Answer> answer;
    WorkspaceCapture capture(
        source, [&](const QString &id, const QJsonObject &r, const std::optional<QString> &e) { answer = Answer{id, r, e}; },
        {}, time);
    capture.capture("x", false, displays[0].displayID);
    time.advance(150);
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    ASSERT_FALSE(answer->error) << answer->error->toStdString();
    const QString url = answer->result["images"][0]["dataUrl"].toString();
    const QImage picture = QImage::fromData(QByteArray::fromBase64(url.mid(23).toLatin1()), "JPG");
    EXPECT_EQ(picture.size(), QSize(1920, 1080));
    const QColor centre = picture.pixelColor(960, 540);
    // The root window was painted #00c800, which is green 200 and red 0; the bounds leave room for
    // the scaling and the JPEG loss.
    EXPECT_GT(centre.green(), 170);
    EXPECT_LT(centre.red(), 40);
}

} // namespace
