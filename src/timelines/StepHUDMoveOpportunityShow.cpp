/*
 * Play shows the HUDMoveOpportunity at the inherited index, giving it the stored position and the
 * main camera as it is at play time, not at queueing.
 */
#include "timelines/StepHUDMoveOpportunityShow.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDMoveOpportunity.h"

namespace Cindral::Dungeon::Timelines {

StepHUDMoveOpportunityShow::StepHUDMoveOpportunityShow(glm::vec3 position)
    : StepHUDWorldMark("HUDMoveOpportunity"), position(position)
{
}

bool StepHUDMoveOpportunityShow::Play(Entities::NodeHUD& world)
{
    auto* mark = HUDElementOf<UI::HUDMoveOpportunity>(world, index);
    if (!mark) return false;
    mark->Show(position, MainCamera());
    return true;
}

} // namespace Cindral::Dungeon::Timelines
