/*
 * Adapts a push-style audio capture to the tap interface: the capture writes into a Slicer device,
 * which buffers the bytes and calls the tap once per complete slice, inside the write.
 */
#include "dictation/audio_input.h"

#include "platform/app_log.h"
#include "platform/audio_capture.h"

#include <QIODevice>

class MicrophoneInput::Slicer : public QIODevice
{
public:
    explicit Slicer(Tap tap) : m_tap(std::move(tap)) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        m_pending.append(data, len);
        // Two bytes per frame make 2048 bytes: with 3000 pending, one slice goes out and 952 bytes
        // wait for the next write.
        constexpr qsizetype slice = AudioInput::sliceFrames * 2;
        qsizetype at = 0;
        for (; m_pending.size() - at >= slice; at += slice)
            m_tap(m_pending.mid(at, slice));
        m_pending.remove(0, at);
        return len;
    }

private:
    Tap m_tap;
    QByteArray m_pending;
};

MicrophoneInput::MicrophoneInput(std::unique_ptr<AudioCapture> capture) : m_capture(std::move(capture)) {}

MicrophoneInput::~MicrophoneInput()
{
    stop();
}

bool MicrophoneInput::start(Tap tap)
{
    stop();
    m_slicer = std::make_unique<Slicer>(std::move(tap));
    if (const auto problem = m_capture->start(m_slicer.get())) {
        appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Dictation: ") + *problem);
        m_slicer.reset();
        return false;
    }
    return true;
}

void MicrophoneInput::stop()
{
    if (!m_slicer)
        return;
    // The capture holds a raw pointer to the slicer, so it stops first.
    m_capture->stop();
    m_slicer.reset();
}
