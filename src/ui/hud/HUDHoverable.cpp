#include "ui/hud/HUDHoverable.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void HUDHoverable::Hover()
{
    GetGameObject()->SetActive(true);
    Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), SOUND_ROLLOVER);
}

void HUDHoverable::UnHover() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
