#pragma once

#include "state/sound_engine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A sound output for tests: players that only record what they are told.
// A file opens when its first bytes read "RIFF" (the test's stand-in for
// decodable audio); failOpens[path] makes that many next opens of it fail.
class FakeSoundSink : public SoundSink
{
public:
    struct Player : SoundPlayer
    {
        QString path;
        bool playing = false;
        float volume = -1;
        double position = -1;
        int plays = 0;
        int stops = 0;
        QList<QPair<float, double>> fades;
        QList<Player *> *registry = nullptr;
        ~Player() override
        {
            if (registry)
                registry->removeAll(this);
        }

        bool isPlaying() const override { return playing; }
        void setVolume(float v) override { volume = v; }
        void setCurrentTime(double s) override { position = s; }
        void play() override { playing = true; ++plays; }
        void stop() override { playing = false; ++stops; }
        void fadeVolume(float v, double s) override { fades.append({v, s}); }
    };

    std::unique_ptr<SoundPlayer> open(const QString &path) override;
    bool hasOutput() override { return output; }

    QList<Player *> playersOf(const QString &path) const;
    QList<Player *> opened;   // the players still alive (a reload drops old ones)
    QStringList openAttempts;
    QHash<QString, int> failOpens;
    bool output = true;
};
