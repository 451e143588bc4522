/*
 * Clears the shared pointer only while it still names this object, so a library that has since
 * replaced it stays registered.
 */
#include "framework/sound/SoundLibrary.h"

namespace Brasswick::Sound {

SoundLibrary::~SoundLibrary()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void SoundLibrary::StopMusicPreparationFight()
{
    musicPreparationFight1.Stop(3.0f);
    musicPreparationFight2.Stop(3.0f);
}

void SoundLibrary::OnDestroy()
{
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace Brasswick::Sound
