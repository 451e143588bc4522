/*
 * Runs the whole shot synchronously, so listeners must be added before Play is called.
 */
#include "vfx/VFXAreaVoidContainer.h"

namespace Cindral::Dungeon::Effects {

void VFXAreaVoidContainer::Play()
{
    TriggerOnDestinationReached();
    TriggerOnCompleted();
    Destroy();
}

} // namespace Cindral::Dungeon::Effects
