#pragma once

#include "dictation/audio_input.h"
#include "dictation/speech_backend.h"
#include "workspace/workspace_dictation.h"

#include <functional>
#include <memory>

// The workspace's dictation on the program's own offline recognisers and
// the microphone. Nothing asks for permission on this desktop. A locale
// without an installed model is heard in the language that has one (US
// English on a stock system), so that the page's microphone works at all.
class RecogniserSpeechPlatform : public SpeechPlatform
{
public:
    using MakeInput = std::function<std::unique_ptr<AudioInput>()>;
    RecogniserSpeechPlatform(std::shared_ptr<SpeechBackend> backend, MakeInput makeInput);

    void requestAuthorization(std::function<void(Authorization)> done) override { done(Authorization::authorized); }
    void requestMicrophone(std::function<void(bool)> done) override { done(true); }
    std::optional<Recognizer> recognizer(const QString &locale) override;
    std::pair<double, int> inputFormat() override { return {double(AudioInput::sampleRate), 1}; }
    std::unique_ptr<SpeechSession> start(const QString &locale, ResultHandler handler, QString *error) override;

private:
    std::shared_ptr<::Recognizer> recogniserFor(const QString &locale) const;

    std::shared_ptr<SpeechBackend> m_backend;
    MakeInput m_makeInput;
};
