#include "media/qt_sound_sink.h"

#include "platform/app_log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {

bool haveOutputDevice()
{
    static std::atomic<bool> logged{false};
    if (!QMediaDevices::audioOutputs().isEmpty())
        return true;
    if (!logged.exchange(true))
        appendAppLog(QStringLiteral("sound.log"),
                     QStringLiteral("No audio output device: sound cues stay silent."));
    return false;
}

class QtSoundPlayer : public SoundPlayer
{
public:
    explicit QtSoundPlayer(const QString &path)
    {
        m_player.setAudioOutput(&m_output);
        m_player.setSource(QUrl::fromLocalFile(path));
        m_ramp.setInterval(20);
        QObject::connect(&m_ramp, &QTimer::timeout, [this] { stepRamp(); });
    }

    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void setVolume(float volume) override
    {
        m_ramp.stop();
        m_output.setVolume(qBound(0.0f, volume, 1.0f));
    }
    void setCurrentTime(double seconds) override { m_player.setPosition(qint64(seconds * 1000)); }
    void play() override
    {
        if (haveOutputDevice())
            m_player.play();
    }
    void stop() override
    {
        m_ramp.stop();
        m_player.stop();
    }
    void fadeVolume(float volume, double seconds) override
    {
        m_rampFrom = m_output.volume();
        m_rampTo = qBound(0.0f, volume, 1.0f);
        m_rampMs = qMax(1.0, seconds * 1000.0);
        m_rampClock.start();
        m_ramp.start();
    }

private:
    void stepRamp()
    {
        const double t = qMin(1.0, m_rampClock.elapsed() / m_rampMs);
        m_output.setVolume(float(m_rampFrom + (m_rampTo - m_rampFrom) * t));
        if (t >= 1.0)
            m_ramp.stop();
    }

    QAudioOutput m_output;
    QMediaPlayer m_player;
    QTimer m_ramp;
    QElapsedTimer m_rampClock;
    double m_rampFrom = 0, m_rampTo = 0, m_rampMs = 1;
};

} // namespace

QtSoundSink::QtSoundSink()
{
    // Debian's GStreamer back end plays nothing without the separately
    // packaged PulseAudio and good plugins; the FFmpeg one needs only the
    // libraries QtMultimedia already depends on.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool QtSoundSink::looksLikeAudio(const QByteArray &head)
{
    if (head.size() < 12)
        return false;
    const auto at = [&](int offset, const char *magic) { return head.mid(offset, int(qstrlen(magic))) == magic; };
    if (at(0, "RIFF") && at(8, "WAVE"))
        return true;
    if (at(0, "FORM") && (at(8, "AIFF") || at(8, "AIFC")))
        return true;
    if (at(0, "caff") || at(0, "OggS") || at(0, "ID3") || at(4, "ftyp"))
        return true;
    // A bare MPEG audio frame: eleven set sync bits.
    return uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
}

std::unique_ptr<SoundPlayer> QtSoundSink::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !looksLikeAudio(file.read(16)))
        return nullptr;
    return std::make_unique<QtSoundPlayer>(path);
}

void QtSoundSink::installShared()
{
    SoundEngine::shared().setSink(std::make_shared<QtSoundSink>());
}
