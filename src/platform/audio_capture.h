#pragma once

// The default microphone as 16 kHz mono signed 16-bit PCM, pushed into a
// device as it arrives (the sound server converts from the card's format).

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

class AudioCapture
{
public:
    static constexpr int sampleRate = 16000;
    virtual ~AudioCapture() = default;
    // Starts writing PCM into sink; the reason when it cannot (no input, the
    // format refused, the sound server gone).
    virtual std::optional<QString> start(QIODevice *sink) = 0;
    virtual void stop() = 0;
};

// Qt Multimedia's default audio input (PulseAudio or PipeWire).
std::unique_ptr<AudioCapture> makeDefaultMicrophone();

// Feeds given PCM into the sink in pieces of the sizes given (cycled), all at
// once on start, as a fake microphone for tests.
class FakeAudioCapture : public AudioCapture
{
public:
    QByteArray pcm;
    QList<int> pieces{4096};
    std::optional<QString> failure;
    int starts = 0;
    int stops = 0;
    QIODevice *sink = nullptr;

    std::optional<QString> start(QIODevice *s) override;
    void stop() override;
    // Writes more PCM while started, in the same pieces.
    void push(const QByteArray &more);
};
