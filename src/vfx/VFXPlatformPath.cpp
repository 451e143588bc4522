#include "vfx/VFXPlatformPath.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

void VFXPlatformPath::Show()
{
    if (Brasswick::Engine::GameObject* object = GetGameObject()) object->SetActive(true);
}

void VFXPlatformPath::Hide()
{
    if (Brasswick::Engine::GameObject* object = GetGameObject()) object->SetActive(false);
}

} // namespace Cindral::Dungeon::Effects
