/*
 * Checks sound playback from file bytes to mixed samples: which files are accepted, how decoded
 * clips are shared, how custom sounds replace built-in ones, and what the mixer adds up. The media
 * backend is chosen while the file's globals are initialised, before a test runs. The sink tests
 * write small WAV files or damaged ones into folders and open them through the sink, whose players
 * are null when a file is refused. The mixer tests need neither files nor a device: they pull
 * frames by hand and compare exact samples.
 */
#include "platform/app_log.h"
#include "media/qt_sound_sink.h"
#include "media/sound_clip.h"
#include "media/sound_mixer.h"
#include "state/sound_engine.h"

#include <QTest>

#include <QDataStream>
#include <QElapsedTimer>

#include <iostream>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// As the program does before its threads start.
const bool backendChosen = (QtSoundSink::chooseMediaBackend(), true);

// A canonical 16-bit WAV file of `frames` frames all at `value`.
QByteArray constantWav(qint16 value, quint32 frames, quint32 rate, quint16 channels = 2)
{
    const quint32 bytes = frames * channels * 2;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while RIFF numbers are little-endian.
    s.setByteOrder(QDataStream::LittleEndian);
    // Tags go out raw because streaming a char pointer with << would add a length before the text.
    s.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data.
    s << quint32(36 + bytes);
    s.writeRawData("WAVEfmt ", 8);
    // The integer types set the field widths here, so each cast matters. Format 1 is plain PCM;
    // then come channels, rate, bytes per second and bytes per frame.
    s << quint32(16) << quint16(1) << channels << rate << quint32(rate * channels * 2) << quint16(channels * 2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << bytes;
    for (quint32 i = 0; i < frames * channels; ++i)
        s << value;
    return out;
}

// 0.1 s of mono silence.
QByteArray silentWav()
{
    return constantWav(0, 4410, 44100, 1);
}

// Writing an existing name replaces its contents. The file is closed on return, so the bytes are
// flushed before a caller opens the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

TEST(QtSoundSink, RecognisesTheAudioContainersByTheirFirstBytes)
{
    struct Case { QByteArray head; bool audio; };
    // Lengths are given because the heads hold zero bytes, which would end a C string early. AVI
    // also starts with RIFF, so the type at byte 8 has to decide. The M4A literal is split so that
    // the hex escape doesn't take in the f of ftyp.
    const Case cases[] = {
        {silentWav().left(16), true},
        {QByteArray("FORM\0\0\0\0AIFFCOMM", 16), true},
        {QByteArray("caff\0\1\0\0desc\0\0\0\0", 16), true},
        {QByteArray("OggS\0\2\0\0\0\0\0\0\0\0\0\0", 16), true},
        {QByteArray("ID3\4\0\0\0\0\0\0\0\0\0\0\0\0", 16), true},
        {QByteArray("\xFF\xFB\x90\x64\0\0\0\0\0\0\0\0", 12), true},
        {QByteArray("\0\0\0\x20" "ftypM4A \0\0\0\0", 16), true},
        {QByteArray("RIFF\0\0\0\0AVI LIST", 16), false},
        {QByteArray("not audio at all"), false},
        {QByteArray("RIFF"), false},
        {QByteArray(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtSoundSink::looksLikeAudio(c.head), c.audio) << c.head.toHex().toStdString();
}

TEST(QtSoundSink, OpensAudioFilesAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    QtSoundSink sink;
    EXPECT_NE(sink.open(writeFile(dir, "tick.wav", silentWav())), nullptr);
    EXPECT_EQ(sink.open(writeFile(dir, "error.wav", "not audio at all")), nullptr);
    EXPECT_EQ(sink.open(dir.path() + "/missing.wav"), nullptr);
    EXPECT_EQ(sink.open(dir.path()), nullptr); // a folder
    QByteArray big = silentWav();
    // The file still begins as a valid WAV, so its size is what gets it refused.
    big.append(QByteArray(QtSoundSink::maxFileBytes, '\0'));
    EXPECT_EQ(sink.open(writeFile(dir, "big.wav", big)), nullptr);
    const QString theme = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    if (QFile::exists(theme))
        EXPECT_NE(sink.open(theme), nullptr);
}

TEST(QtSoundSink, PlayerFollowsTheEngineCallsAndANoDeviceMachineLogsOnce)
{
    QTemporaryDir dir;
    QtSoundSink sink;
    auto player = sink.open(writeFile(dir, "tick.wav", silentWav()));
    ASSERT_NE(player, nullptr);
    player->setVolume(0.5f);
    player->setCurrentTime(0);
    player->play();
    player->play();
    // The stop arrives within the 50 ms fade, and no event loop runs before the check: the player
    // must report itself stopped at once.
    player->fadeVolume(0.0f, 0.05);
    player->stop();
    EXPECT_FALSE(player->isPlaying());

    const QString log = appLogFolder() + "/sound.log";
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Counts over the whole log, so two plays may leave only one line, and a line already there
    // from an earlier run would count too.
    EXPECT_EQ(text.count("No audio output device"), 1);
}

} // namespace

namespace {

// Linux lists one folder per thread here. Where the path doesn't exist the count is 0 both times
// and the comparison says nothing.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(QtSoundSink, FilesAreDecodedIntoMemoryOncePerVersion)
{
    QTemporaryDir dir;
    QtSoundSink sink;
    // A second of 44.1 kHz comes out as a second at the mixing rate.
    const QString path = writeFile(dir, "tick.wav", constantWav(1000, 44100, 44100));
    // Taken before the first open, so a thread started by decoding would show in the later count.
    const int threads = threadCount();
    std::vector<std::unique_ptr<SoundPlayer>> players;
    for (int i = 0; i < 3; ++i)
        players.push_back(sink.open(path));
    for (const auto &p : players)
        ASSERT_NE(p, nullptr);
    EXPECT_EQ(sink.decodedCount(), 1);
    EXPECT_EQ(threadCount(), threads); // decoding starts nothing
    EXPECT_FALSE(players[0]->isPlaying());

    const QString theme = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    if (QFile::exists(theme)) {
        EXPECT_NE(sink.open(theme), nullptr);
        EXPECT_EQ(sink.decodedCount(), 2);
    }
    // A changed file is decoded again; one that no longer decodes opens no player.
    QTest::qWait(1100); // a new modification time
    // The new bytes have the RIFF and WAVE marks but no usable chunks. A null player shows that
    // the clip decoded from the old contents isn't served for the same path.
    writeFile(dir, "tick.wav", QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20));
    EXPECT_EQ(sink.open(path), nullptr);
}

TEST(QtSoundSink, AValidHeaderOverABodyThatDoesNotDecodeOpensNothing)
{
    QTemporaryDir dir;
    QtSoundSink sink;
    QByteArray noise(4096, '\0');
    // Arithmetic noise rather than random, so each run decodes the same bytes.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    const struct { const char *name; QByteArray bytes; } cases[] = {
        {"riff.wav", QByteArray("RIFF\0\x10\0\0WAVE", 12) + noise},
        {"id3.mp3", QByteArray("ID3\4\0\0\0\0\0\0", 10) + noise},
        {"ogg.oga", QByteArray("OggS\0\2\0\0\0\0\0\0\0\0\0\0", 16) + noise},
        {"caff.caf", QByteArray("caff\0\1\0\0", 8) + noise},
    };
    for (const auto &c : cases) {
        // Makes sure the head is recognised, so that the null below comes from the decoding and
        // not from the first check.
        ASSERT_TRUE(QtSoundSink::looksLikeAudio(c.bytes.left(16))) << c.name;
        EXPECT_EQ(sink.open(writeFile(dir, c.name, c.bytes)), nullptr) << c.name;
    }
}

// A custom file that does not decode leaves the built-in sound in place and
// is not counted among the custom sounds.
TEST(QtSoundSink, AnUndecodableCustomFileIsNotCustom)
{
    QTemporaryDir builtins;
    const QString builtin = writeFile(builtins, "error.wav", constantWav(500, 4800, 48000));
    const QString folder = *SoundEngine::customFolder();
    QDir().mkpath(folder);
    QFile bad(folder + "/error.wav");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("RIFF\0\x10\0\0WAVE", 12) + QByteArray(2048, '\x5a'));
    // Closed before the engine is built, since buffered bytes might not be in the file yet.
    bad.close();
    QFile good(folder + "/tick.wav");
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(constantWav(500, 4800, 48000));
    good.close();

    SoundEngine::Dependencies deps;
    auto sink = std::make_shared<QtSoundSink>();
    deps.sink = sink;
    deps.soundSwitch = [] { return true; };
    deps.builtinURL = [&](const QString &name) -> std::optional<QString> {
        return name == "error" ? std::optional<QString>(builtin) : std::nullopt;
    };
    SoundEngine engine(std::move(deps));
    EXPECT_EQ(engine.customized(), QStringList{"tick"});
    EXPECT_EQ(engine.poolSize("tick"), 3); // custom sounds are decoded when loaded
    // The built-in file has a path but no players at this point, unlike the custom sound, which
    // already has three.
    EXPECT_EQ(engine.poolSize("error"), 0);
    QDir(folder).removeRecursively();
}

TEST(SoundMixer, SumsItsVoicesAtTheirVolumesAndEndsThem)
{
    SoundMixer mixer(nullptr); // no sink: mixed by hand here
    auto clip = [](qint16 value, int frames) {
        auto c = std::make_shared<SoundClip>();
        // Samples are interleaved stereo, so index 2 * n is the left sample of frame n and 2 * n +
        // 1 the right.
        c->samples.assign(size_t(frames) * 2, value);
        return std::shared_ptr<const SoundClip>(c);
    };
    auto a = mixer.addVoice(clip(1000, 100));
    auto b = mixer.addVoice(clip(-400, 50));
    auto quiet = mixer.addVoice(clip(30000, 100)); // never started
    (void)quiet;
    mixer.setVolume(a, 0.5f);
    mixer.start(a);
    mixer.start(b);
    EXPECT_TRUE(mixer.isPlaying(a));
    std::vector<qint16> out(2 * 80);
    mixer.mix(out.data(), 80);
    // 1000 at half volume plus -400 at full volume is 100. The voice that was never started would
    // add 30000 if it were mixed in.
    EXPECT_EQ(out[0], 500 - 400);
    EXPECT_EQ(out[2 * 49 + 1], 500 - 400);
    EXPECT_EQ(out[2 * 50], 500); // b is over
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.isPlaying(a));
    // The first voice resumes at frame 80 and has 20 frames left, 0 to 19 of this buffer. Frame 20
    // still holds 100 from the first mix, so the mixer must write silence over it.
    mixer.mix(out.data(), 80);
    EXPECT_EQ(out[2 * 19], 500);
    EXPECT_EQ(out[2 * 20], 0); // a is over after its 100 frames
    EXPECT_FALSE(mixer.isPlaying(a));

    // Loud voices clip instead of wrapping round.
    auto loud1 = mixer.addVoice(clip(30000, 10));
    auto loud2 = mixer.addVoice(clip(30000, 10));
    mixer.start(loud1);
    mixer.start(loud2);
    mixer.mix(out.data(), 10);
    // The sum is 60000; kept to 16 bits by wrapping, it would come out as -5536.
    EXPECT_EQ(out[0], 32767);
}

TEST(SoundMixer, RampsAVoiceFrameByFrameAndRewinds)
{
    SoundMixer mixer(nullptr);
    auto c = std::make_shared<SoundClip>();
    c->samples.assign(2 * SoundClip::sampleRate, 10000); // one second
    auto v = mixer.addVoice(c);
    mixer.start(v);
    mixer.ramp(v, 0.0f, 0.01); // 480 frames
    std::vector<qint16> out(2 * 960);
    mixer.mix(out.data(), 960);
    // The ramp falls by about 21 a frame (10000 / 480), so the tolerance of 30 allows the first
    // frame to have taken a step already.
    EXPECT_NEAR(out[0], 10000, 30);
    EXPECT_NEAR(out[2 * 240], 5000, 60);
    EXPECT_EQ(out[2 * 500], 0);
    EXPECT_FLOAT_EQ(mixer.volumeOf(v), 0.0f);
    EXPECT_TRUE(mixer.isPlaying(v)); // silent, still running until stopped
    mixer.stop(v);
    mixer.seek(v, 0);
    // The ramp left the volume at 0, so without this the restarted voice would be silent. The
    // exact 10000 below also shows that no ramp is still running.
    mixer.setVolume(v, 1.0f);
    mixer.start(v);
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 10000);
}

} // namespace
