/*
 * Tells the explosion-hit base which content field names its explosion and which class that child
 * must hold.
 */
#include "vfx/VFXScathrilRayHitContainer.h"

#include "vfx/VFXScathrilRayHitExplosion.h"

namespace Cindral::Dungeon::Effects {

VFXScathrilRayHitContainer::VFXScathrilRayHitContainer()
    : VFXExplosionHitContainer(
          Brasswick::Engine::ChildPath::Holding<VFXScathrilRayHitExplosion>("hitExplosion", "VFXScathrilRayHitExplosion"))
{
}

} // namespace Cindral::Dungeon::Effects
