#pragma once

// Scripted stand-ins for the speech layer and the microphone, for tests of
// anything that drives a DictationEngine: a test says what each recogniser
// "heard" and pushes audio through the tap by hand.

#include "dictation/audio_input.h"
#include "dictation/speech_backend.h"

#include <QList>

#include <map>

struct ScriptedRecognitionTask : RecognitionTask
{
    Recognizer::Report report;
    QList<QByteArray> audio;
    bool ended = false;
    bool cancelled = false;
    void append(const QByteArray &pcm) override { audio << pcm; }
    void endAudio() override { ended = true; }
    void cancel() override { cancelled = true; }
    // Reports as the recogniser's thread would (the engine hands it to the
    // main thread through the event loop).
    void say(std::optional<QString> words, float confidence, bool final = false, bool failed = false)
    {
        if (!cancelled)
            report(RecognitionReport{std::move(words), confidence, final, failed});
    }
};

struct ScriptedRecognizer : Recognizer
{
    QString id;
    bool available = true;
    bool onDevice = true;
    std::shared_ptr<ScriptedRecognitionTask> task; // the latest recognition
    QString locale() const override { return id; }
    bool isAvailable() const override { return available; }
    bool supportsOnDevice() const override { return onDevice; }
    std::shared_ptr<RecognitionTask> recognize(Report r) override
    {
        task = std::make_shared<ScriptedRecognitionTask>();
        task->report = std::move(r);
        return task;
    }
};

struct ScriptedSpeechBackend : SpeechBackend
{
    std::map<QString, std::shared_ptr<ScriptedRecognizer>> recognizers;
    QString defaultId;
    std::shared_ptr<ScriptedRecognizer> add(const QString &id, bool available = true, bool onDevice = true)
    {
        auto r = std::make_shared<ScriptedRecognizer>();
        r->id = id;
        r->available = available;
        r->onDevice = onDevice;
        recognizers[id] = r;
        return r;
    }
    QStringList supportedLocales() const override
    {
        QStringList l;
        for (const auto &[id, r] : recognizers)
            l << id;
        return l;
    }
    std::shared_ptr<Recognizer> create(const QString &locale) override
    {
        auto it = recognizers.find(locale);
        return it == recognizers.end() ? nullptr : std::shared_ptr<Recognizer>(it->second);
    }
    std::shared_ptr<Recognizer> defaultRecognizer() override { return create(defaultId); }
};

struct FakeAudioInput : AudioInput
{
    Tap tap;
    bool fail = false;
    int starts = 0;
    int stops = 0;
    bool start(Tap t) override
    {
        ++starts;
        if (fail)
            return false;
        tap = std::move(t);
        return true;
    }
    void stop() override
    {
        ++stops;
        tap = nullptr;
    }
};
