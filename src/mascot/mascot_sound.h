#pragma once

#include <QString>

#include <functional>

// Where the mascot's sound cues go: the shared sound engine, unless a player
// is installed (tests record through one). Fading out needs the audio side,
// which installs its fader here.
class MascotSound
{
public:
    using Player = std::function<void(const QString &name)>;
    using Fader = std::function<void(const QString &name, double duration)>;

    static void setPlayer(Player player);
    static void setFader(Fader fader);
    static void play(const QString &name);
    static void fadeOut(const QString &name, double duration);
};
