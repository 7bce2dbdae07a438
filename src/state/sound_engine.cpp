#include "state/sound_engine.h"

SoundEngine &SoundEngine::shared()
{
    static SoundEngine engine;
    return engine;
}
