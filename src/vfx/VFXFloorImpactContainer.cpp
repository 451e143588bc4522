#include "vfx/VFXFloorImpactContainer.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::Effects {

void VFXFloorImpactContainer::Reached()
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), GetImpactSound());
}

} // namespace Cindral::Dungeon::Effects
