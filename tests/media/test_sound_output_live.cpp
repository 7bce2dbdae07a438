// The engine's cues reach a real sound server: a private PulseAudio with a
// null sink, recorded from the sink's monitor.
#include "media/qt_sound_sink.h"
#include "media/sound_mixer.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iostream>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// As the program does before its threads start.
const bool backendChosen = (QtSoundSink::chooseMediaBackend(), true);

class LiveSound : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("parec").isEmpty())
            return;
        runtime = new QTemporaryDir;
        // Everything of QtMultimedia below talks to this server only.
        qputenv("XDG_RUNTIME_DIR", runtime->path().toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + runtime->path() + "/pulse/native").toUtf8());
        server = new QProcess;
        server->setProcessChannelMode(QProcess::MergedChannels);
        server->start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                     "--load=module-null-sink sink_name=cues",
                                     "--load=module-native-protocol-unix", "--log-target=stderr"});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && !QFile::exists(runtime->path() + "/pulse/native"))
            QTest::qWait(50);
    }
    static void TearDownTestSuite()
    {
        if (server) {
            server->terminate();
            server->waitForFinished(3000);
            delete server;
        }
        delete runtime;
    }

    static inline QTemporaryDir *runtime = nullptr;
    static inline QProcess *server = nullptr;
};

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

double rmsOf(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(samples[i]) * samples[i];
    return n ? std::sqrt(sum / n) : 0;
}

// Records the null sink while `during` runs and the event loop turns.
QByteArray record(int ms, const std::function<void()> &during)
{
    QProcess rec;
    rec.start("parec", {"-d", "cues.monitor", "--format=s16le", "--channels=1", "--rate=22050", "--latency-msec=20"});
    if (!rec.waitForStarted(3000))
        return {};
    QTest::qWait(300);
    rec.readAllStandardOutput(); // what came before the cue
    during();
    QTest::qWait(ms);
    const QByteArray pcm = rec.readAllStandardOutput();
    rec.terminate();
    rec.waitForFinished(2000);
    return pcm;
}

TEST_F(LiveSound, CuesSoundAtTheEngineVolumeAndTheSwitchSilencesThem)
{
    if (!server || server->state() != QProcess::Running)
        GTEST_SKIP() << "no pulseaudio to run a private sound server";
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "QtMultimedia sees no output on the private server";
    if (!SoundEngine::themeSoundURL("finish"))
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";

    bool soundOn = true;
    SoundEngine::Dependencies deps;
    auto sink = std::make_shared<QtSoundSink>();
    deps.sink = sink;
    deps.soundSwitch = [&] { return soundOn; };
    const int threadsBefore = threadCount();
    SoundEngine engine(std::move(deps));
    EXPECT_EQ(threadCount(), threadsBefore); // nothing starts before a cue plays

    // The null sink takes about two seconds to run a new stream, and its
    // monitor records nothing before: one cue first, and the output kept
    // open between the cues.
    sink->mixer().setIdleStopMs(60000);
    engine.play("tick");
    QTest::qWait(2500);
    engine.setVolume(1.0f);
    const double loud = rmsOf(record(1200, [&] { engine.play("finish"); }));
    engine.setVolume(0.1f);
    const double quiet = rmsOf(record(1200, [&] { engine.play("finish"); }));
    soundOn = false;
    const double off = rmsOf(record(1200, [&] { engine.play("finish"); }));

    // A fade ends the cue long before the file does.
    soundOn = true;
    engine.setVolume(1.0f);
    const QByteArray whole = record(1500, [&] { engine.play("greeting"); });
    const QByteArray faded = record(1500, [&] {
        engine.play("greeting");
        QTimer::singleShot(150, [&] { engine.fadeOut("greeting", 0.2); });
    });
    const qsizetype late = 22050 * 2 * 7 / 10; // from 0.7 s on
    const double wholeLate = rmsOf(whole.mid(late, 22050));
    const double fadedLate = rmsOf(faded.mid(late, 22050));
    std::cout << "greeting after 0.7 s: " << wholeLate << " unfaded, " << fadedLate << " faded\n";
    if (wholeLate > 50)
        EXPECT_LT(fadedLate, wholeLate * 0.2);

    // Every cue at once still sounds through one output.
    for (const QString &name : SoundEngine::soundNames())
        engine.play(name);
    QTest::qWait(300);
    const int threadsPlaying = threadCount();
    std::cout << "threads: " << threadsBefore << " before any cue, " << threadsPlaying << " with every cue sounding\n";
    EXPECT_LE(threadsPlaying - threadsBefore, 4);

    std::cout << "rms loud " << loud << ", quiet " << quiet << ", off " << off << "\n";
    EXPECT_GT(loud, 200);
    EXPECT_LT(quiet, loud * 0.5);
    EXPECT_GT(quiet, 0);
    EXPECT_LT(off, 5);
}

} // namespace
