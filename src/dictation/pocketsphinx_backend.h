#pragma once

// The offline recogniser: pocketsphinx with the acoustic model, dictionary
// and language model that Debian installs (US English), plus any model a
// user puts in the program's data folder as speech-models/<locale>/ (one
// acoustic model folder, one *.dict, one *.lm.bin). Audio never leaves the
// machine. Each model's decoder loads once, on a thread of its own.

#include "dictation/speech_backend.h"

#include <QHash>

struct SpeechModel
{
    QString acoustic;   // folder
    QString dictionary; // file
    QString language;   // file
};

class PocketsphinxBackend : public SpeechBackend
{
public:
    // The models found on this machine now.
    PocketsphinxBackend();
    // The given models only (tests).
    explicit PocketsphinxBackend(QHash<QString, SpeechModel> models);
    ~PocketsphinxBackend() override;

    static QHash<QString, SpeechModel> installedModels();
    static std::optional<SpeechModel> debianEnglishModel();

    QStringList supportedLocales() const override;
    std::shared_ptr<Recognizer> create(const QString &locale) override;
    std::shared_ptr<Recognizer> defaultRecognizer() override;

    // Starts loading a model's decoder now, so the first dictation does not
    // wait for it.
    void preload(const QString &locale);

private:
    struct Decoders;
    QHash<QString, SpeechModel> m_models;
    std::shared_ptr<Decoders> m_decoders;
};
