/*
 * Plays the heavy shot's impact sound, chosen by the floor mark, on the container's own object.
 */
#include "vfx/VFXHeavyGlimmartBlasterContainer.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::Effects {

void VFXHeavyGlimmartBlasterContainer::Reached()
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), GetImpactSound());
}

} // namespace Cindral::Dungeon::Effects
