/*
 * Rewrites the raycast flag of each Graphic on the object at every update: GAMEPAD sets it, each
 * other type, TOUCH included, clears it.
 */
#include "ui/buttons/UiButtonMouseDontRaycastTarget.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Cindral::Dungeon::UI {

void UiButtonMouseDontRaycastTarget::UpdateState(CONTROLLER_TYPE type)
{
    const bool gamepad = type == CONTROLLER_TYPE::GAMEPAD;
    for (auto* graphic : GetGameObject()->GetComponents<Brasswick::Engine::Graphic>()) graphic->SetRaycastTarget(gamepad);
}

} // namespace Cindral::Dungeon::UI
