/*
 * Plays the shot's body or floor impact sound once, attached to the container's own object.
 */
#include "vfx/VFXGlimmartBlasterContainer.h"

#include "framework/sound/FmodExtensions.h"

namespace Cindral::Dungeon::Effects {

void VFXGlimmartBlasterContainer::Reached()
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), GetImpactSound());
}

} // namespace Cindral::Dungeon::Effects
