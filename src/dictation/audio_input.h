#pragma once

// The microphone as the dictation uses it: 16 kHz mono signed 16-bit PCM in
// slices of 1024 frames, handed to a tap as they arrive.

#include <QByteArray>

#include <functional>
#include <memory>

class AudioCapture;

class AudioInput
{
public:
    static constexpr int sampleRate = 16000;
    static constexpr int sliceFrames = 1024;
    using Tap = std::function<void(const QByteArray &pcm)>;
    virtual ~AudioInput() = default;
    // False when there is no input or it cannot start; the tap is then dropped.
    virtual bool start(Tap tap) = 0;
    virtual void stop() = 0;
};

// Slices what a capture delivers into whole 1024-frame buffers.
class MicrophoneInput : public AudioInput
{
public:
    explicit MicrophoneInput(std::unique_ptr<AudioCapture> capture);
    ~MicrophoneInput() override;
    bool start(Tap tap) override;
    void stop() override;

private:
    class Slicer;
    std::unique_ptr<AudioCapture> m_capture;
    std::unique_ptr<Slicer> m_slicer;
};
