/*
 * Play calls HideAnimated on the world HUD's HUDMoveValidation and returns without waiting for the
 * animation; false means the element was not found.
 */
#include "timelines/StepHUDMoveValidateHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDMoveValidation.h"

namespace Cindral::Dungeon::Timelines {

StepHUDMoveValidateHide::StepHUDMoveValidateHide() : StepHUDWorldMark("HUDMoveValidation") {}

bool StepHUDMoveValidateHide::Play(Entities::NodeHUD& world)
{
    auto* validation = HUDElementOf<UI::HUDMoveValidation>(world);
    if (!validation) return false;
    validation->HideAnimated();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
