/*
 * Routes sound cues through two replaceable function slots: an installed player takes the place of
 * the shared engine, while a fade without a fader does nothing.
 */
#include "mascot/mascot_sound.h"

#include "state/sound_engine.h"

namespace {
// Function-local, so the slot exists even for a caller running during static initialisation.
MascotSound::Player &player()
{
    static MascotSound::Player p;
    return p;
}
MascotSound::Fader &fader()
{
    static MascotSound::Fader f;
    return f;
}
} // namespace

void MascotSound::setPlayer(Player p) { player() = std::move(p); }
void MascotSound::setFader(Fader f) { fader() = std::move(f); }

void MascotSound::play(const QString &name)
{
    if (player())
        player()(name);
    else
        SoundEngine::shared().play(name);
}

void MascotSound::fadeOut(const QString &name, double duration)
{
    if (fader())
        fader()(name, duration);
}
