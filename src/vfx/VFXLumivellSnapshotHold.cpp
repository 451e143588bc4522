/*
 * Takes and returns one hold on the sound registry's snapshot, remembering which registry gave it.
 */
#include "vfx/VFXLumivellSnapshotHold.h"

#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Effects {

VFXLumivellSnapshotHold::~VFXLumivellSnapshotHold() { Release(fadeOut); }

void VFXLumivellSnapshotHold::Hold(float fadeIn, float fadeOutAtEnd)
{
    if (held) return;
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    if (!sounds) return;
    library = sounds;
    fadeOut = fadeOutAtEnd;
    held = true;
    sounds->HoldLumivellSnapshot(fadeIn);
}

void VFXLumivellSnapshotHold::Release(float fade)
{
    if (!held) return;
    // Cleared before the registry is called, so a repeated release, or the destructor after an
    // explicit one, gives nothing back twice.
    held = false;
    if (Brasswick::Sound::SoundLibrary* sounds = library.Get()) sounds->ReleaseLumivellSnapshot(fade);
    library.Reset();
}

} // namespace Cindral::Dungeon::Effects
