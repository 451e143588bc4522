#include "ui/hud/HUDMoveOpportunity.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

void HUDMoveOpportunity::Show(glm::vec3 position, Brasswick::Engine::Camera*)
{
    GetGameObject()->GetTransform().SetPosition(position);
    GetGameObject()->SetActive(true);
}

void HUDMoveOpportunity::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
