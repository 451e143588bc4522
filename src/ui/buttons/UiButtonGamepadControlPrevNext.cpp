/*
 * Turns a sideways push of the left stick into one submit of the matching button. The push is
 * detected first, and the direction then comes from the sign of the axis.
 */
#include "ui/buttons/UiButtonGamepadControlPrevNext.h"

#include "platform/input/InputMapping.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControlPrevNext::UpdateGamepad()
{
    const int axis = ControllerManager::GetActionId(MAPPING::LEFT_STICK_HORIZONTAL);
    // Acts on the frame of the push only, so holding the stick does not step again.
    if (!player->GetAxisButtonDown(axis, true) && !player->GetAxisButtonDown(axis, false)) return;
    const bool backwards = player->GetAxis(axis) < 0.0f;
    // Only the chosen side is looked up: an axis of -0.8 takes prev, 0.8 takes next.
    Brasswick::UI::UiButton* chosen = backwards ? prev.AtPath(*this, "UiButtonGamepadControlPrevNext", "prev")
                                                : next.AtPath(*this, "UiButtonGamepadControlPrevNext", "next");
    if (chosen && chosen->IsInteractable() && chosen->GetGameObject()->ActiveInHierarchy()) chosen->Submit();
}

void UiButtonGamepadControlPrevNext::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prev.path = fields.GetString("prev", prev.path);
    next.path = fields.GetString("next", next.path);
}

} // namespace Cindral::Dungeon::UI
