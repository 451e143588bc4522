/*
 * Play passes the stored position and enableMove flag to the world HUD's HUDMoveValidation, with
 * the main camera fetched at play time; false means no such element.
 */
#include "timelines/StepHUDMoveValidateShow.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDMoveValidation.h"

namespace Cindral::Dungeon::Timelines {

StepHUDMoveValidateShow::StepHUDMoveValidateShow(glm::vec3 position, bool enableMove)
    : StepHUDWorldMark("HUDMoveValidation"), position(position), enableMove(enableMove)
{
}

bool StepHUDMoveValidateShow::Play(Entities::NodeHUD& world)
{
    auto* validation = HUDElementOf<UI::HUDMoveValidation>(world);
    if (!validation) return false;
    validation->Show(position, MainCamera(), enableMove);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
