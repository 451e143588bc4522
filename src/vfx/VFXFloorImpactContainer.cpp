/*
 * Plays the body or floor impact sound on the hit explosion's object, not the container's own.
 */
#include "vfx/VFXFloorImpactContainer.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::Effects {

void VFXFloorImpactContainer::Impact(VFX& hit)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(hit.GetGameObject(), GetImpactSound());
}

} // namespace Cindral::Dungeon::Effects
