#include "platform/app_log.h"
#include "media/qt_sound_sink.h"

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

// 0.1 s of 16-bit mono silence as a canonical WAV file.
QByteArray silentWav()
{
    const quint32 samples = 4410;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + samples * 2);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(44100) << quint32(88200) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(samples * 2);
    out.append(QByteArray(samples * 2, '\0'));
    return out;
}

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
    player->fadeVolume(0.0f, 0.05);
    player->stop();
    EXPECT_FALSE(player->isPlaying());

    const QString log = appLogFolder() + "/sound.log";
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("No audio output device"), 1);
}

} // namespace

namespace {

TEST(QtSoundSink, EngineLoadsTheDesktopThemeAsBuiltInSounds)
{
    if (!SoundEngine::themeSoundURL("finish"))
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    SoundEngine::Dependencies deps;
    deps.sink = std::make_shared<QtSoundSink>();
    deps.soundSwitch = [] { return true; };
    QElapsedTimer clock;
    clock.start();
    SoundEngine engine(std::move(deps));
    const qint64 loadMs = clock.elapsed();
    EXPECT_TRUE(engine.customized().isEmpty());
    int cues = 0;
    for (const QString &name : SoundEngine::soundNames())
        cues += engine.poolSize(name) == 3 ? 1 : 0;
    EXPECT_EQ(cues, 23);
    EXPECT_EQ(engine.poolSize("wink"), 0);
    engine.play("finish"); // silent on a machine without output, never a crash
    engine.fadeOut("finish", 0.05);
    std::cout << "load of " << cues << " cues took " << loadMs << " ms\n";
}

} // namespace
