#include "ui/hud/HUDTacticalPointCost.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

void HUDTacticalPointCost::Show(glm::vec3 position, Brasswick::Engine::Camera*, int value, Brasswick::Engine::Color tint)
{
    cost = value;
    color = tint;
    GetGameObject()->GetTransform().SetPosition(position);
    GetGameObject()->SetActive(true);
}

void HUDTacticalPointCost::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
