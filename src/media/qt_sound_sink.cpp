#include "media/qt_sound_sink.h"

#include "media/sound_clip.h"
#include "media/sound_mixer.h"
#include "platform/app_log.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QMediaDevices>

#include <atomic>
#include <mutex>

namespace {

void logNoDeviceOnce()
{
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        appendAppLog(QStringLiteral("sound.log"), QStringLiteral("No audio output device: sound cues stay silent."));
}

QAudioSink *makeAudioSink(QObject *parent)
{
    if (!QtSoundSink::soundServerReachable()) {
        logNoDeviceOnce();
        return nullptr;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(SoundClip::sampleRate);
    format.setChannelCount(SoundClip::channels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        appendAppLog(QStringLiteral("sound.log"),
                     QStringLiteral("The audio output takes no 48 kHz 16-bit stereo: sound cues stay silent."));
        return nullptr;
    }
    auto *sink = new QAudioSink(device, format, parent);
    // About 60 ms ahead: short enough for a click to sound at once.
    sink->setBufferSize(SoundClip::sampleRate * SoundClip::channels * 2 * 60 / 1000);
    return sink;
}

class MixerPlayer : public SoundPlayer
{
public:
    MixerPlayer(SoundMixer &mixer, std::shared_ptr<const SoundClip> clip)
        : m_mixer(mixer), m_voice(mixer.addVoice(std::move(clip)))
    {
    }

    bool isPlaying() const override { return m_mixer.isPlaying(m_voice); }
    void setVolume(float volume) override { m_mixer.setVolume(m_voice, volume); }
    void setCurrentTime(double seconds) override { m_mixer.seek(m_voice, seconds); }
    void play() override { m_mixer.start(m_voice); }
    void stop() override { m_mixer.stop(m_voice); }
    void fadeVolume(float volume, double seconds) override { m_mixer.ramp(m_voice, volume, seconds); }

private:
    SoundMixer &m_mixer;
    std::shared_ptr<SoundVoice> m_voice;
};

} // namespace

QtSoundSink::QtSoundSink() = default;
QtSoundSink::~QtSoundSink() = default;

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

bool QtSoundSink::soundServerReachable()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

bool QtSoundSink::hasOutput()
{
    // QMediaDevices connects to the sound server (and keeps a thread for
    // it): only asked once a server is there to answer.
    if (soundServerReachable() && !QMediaDevices::audioOutputs().isEmpty())
        return true;
    logNoDeviceOnce();
    return false;
}

SoundMixer &QtSoundSink::mixer()
{
    if (!m_mixer)
        m_mixer = std::make_unique<SoundMixer>(&makeAudioSink);
    return *m_mixer;
}

std::unique_ptr<SoundPlayer> QtSoundSink::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return nullptr;
    auto it = m_clips.find(path);
    if (it == m_clips.end() || it->modified != info.lastModified() || it->size != info.size()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !looksLikeAudio(file.read(16)))
            return nullptr;
        file.close();
        Decoded decoded{info.lastModified(), info.size(), decodeSoundFile(path, maxFileBytes)};
        if (!decoded.clip)
            appendAppLog(QStringLiteral("sound.log"),
                         QStringLiteral("%1 does not decode as audio.").arg(QDir::toNativeSeparators(path)));
        it = m_clips.insert(path, decoded);
    }
    if (!it->clip)
        return nullptr;
    return std::make_unique<MixerPlayer>(mixer(), it->clip);
}

void QtSoundSink::chooseMediaBackend()
{
    // Should anything load a media back end, the FFmpeg one: Debian's
    // GStreamer one needs plugins that are packaged apart.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void QtSoundSink::installShared()
{
    SoundEngine::shared().setSink(std::make_shared<QtSoundSink>());
    // The engine is a static and outlives the application object; its sink
    // must not (the audio back end goes with the application). Routines run
    // first thing in the application's destructor, should no one have let
    // go of the sink by then.
    static std::once_flag routine;
    std::call_once(routine, [] { qAddPostRoutine([] { SoundEngine::shared().release(); }); });
}
