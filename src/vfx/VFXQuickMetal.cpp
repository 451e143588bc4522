/*
 * Takes the sound snapshot before the base effect plays and lets it go before the base destroys.
 */
#include "vfx/VFXQuickMetal.h"

namespace Cindral::Dungeon::Effects {

void VFXQuickMetal::Play()
{
    snapshot.Hold(kSnapshotFade, kSnapshotFade);
    VFX::Play();
}

void VFXQuickMetal::Destroy()
{
    snapshot.Release(kSnapshotFade);
    VFX::Destroy();
}

} // namespace Cindral::Dungeon::Effects
