#include "platform/audio_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

class QtMicrophone : public AudioCapture
{
public:
    ~QtMicrophone() override { stop(); }

    std::optional<QString> start(QIODevice *sink) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return QStringLiteral("There is no microphone.");
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return QStringLiteral("The microphone \"%1\" cannot record 16 kHz mono.").arg(device.description());
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->start(sink);
        if (m_source->error() != QAudio::NoError) {
            stop();
            return QStringLiteral("The microphone \"%1\" did not start.").arg(device.description());
        }
        return std::nullopt;
    }

    void stop() override
    {
        if (m_source)
            m_source->stop();
        m_source.reset();
    }

private:
    std::unique_ptr<QAudioSource> m_source;
};

} // namespace

std::unique_ptr<AudioCapture> makeDefaultMicrophone()
{
    return std::make_unique<QtMicrophone>();
}

std::optional<QString> FakeAudioCapture::start(QIODevice *s)
{
    ++starts;
    if (failure)
        return failure;
    sink = s;
    push(pcm);
    return std::nullopt;
}

void FakeAudioCapture::stop()
{
    ++stops;
    sink = nullptr;
}

void FakeAudioCapture::push(const QByteArray &more)
{
    qsizetype at = 0;
    for (int i = 0; sink && at < more.size(); ++i) {
        const int n = pieces.isEmpty() ? int(more.size()) : std::max(1, pieces[i % pieces.size()]);
        sink->write(more.constData() + at, std::min<qsizetype>(n, more.size() - at));
        at += n;
    }
}
