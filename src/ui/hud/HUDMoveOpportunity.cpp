/*
 * Switches a world object on and off together with a screen mark that follows its position.
 */
#include "ui/hud/HUDMoveOpportunity.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/mission/UIHud.h"

namespace Cindral::Dungeon::UI {

void HUDMoveOpportunity::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    screen.Load(fields, "mark", "the opportunity warning");
}

void HUDMoveOpportunity::Show(glm::vec3 position, Brasswick::Engine::Camera* camera)
{
    // Position and active state are set before the camera check, so they hold without a camera
    // too.
    GetGameObject()->GetTransform().SetPosition(position);
    GetGameObject()->SetActive(true);
    if (!camera) return;
    if (UIHud* shown = screen.Place(*GetGameObject(), position, camera)) shown->Show();
}

void HUDMoveOpportunity::Hide()
{
    GetGameObject()->SetActive(false);
    screen.Hide();
}

// Takes the screen mark away along with its owner.
void HUDMoveOpportunity::OnDestroy() { screen.Remove(*GetGameObject()); }

} // namespace Cindral::Dungeon::UI
