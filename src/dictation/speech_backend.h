#pragma once

// Our own speech recognition layer: a back end lists the languages it has a
// model for and makes recognisers; a recogniser runs one utterance at a time
// on its own thread. Audio is 16 kHz mono signed 16-bit PCM.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What a recogniser says about the utterance so far.
struct RecognitionReport
{
    std::optional<QString> words; // none when there is no result
    float confidence = 0;         // 0..1; 0 for partial results
    bool final = false;
    bool failed = false;
};

// One running recognition. append() may be called from any thread (the
// audio thread); reports arrive on the recogniser's thread.
class RecognitionTask
{
public:
    virtual ~RecognitionTask() = default;
    virtual void append(const QByteArray &pcm) = 0;
    virtual void endAudio() = 0;
    // No report arrives after cancel() returns.
    virtual void cancel() = 0;
};

class Recognizer
{
public:
    using Report = std::function<void(const RecognitionReport &)>;
    virtual ~Recognizer() = default;
    virtual QString locale() const = 0;
    virtual bool isAvailable() const = 0;
    virtual bool supportsOnDevice() const = 0;
    virtual std::shared_ptr<RecognitionTask> recognize(Report report) = 0;
};

class SpeechBackend
{
public:
    virtual ~SpeechBackend() = default;
    virtual QStringList supportedLocales() const = 0;
    virtual std::shared_ptr<Recognizer> create(const QString &locale) = 0;
    virtual std::shared_ptr<Recognizer> defaultRecognizer() = 0;
};
