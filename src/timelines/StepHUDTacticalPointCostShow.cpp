/*
 * Shows the cost mark of rank `index`, which stays 0 unless SetIndex is called before the step
 * starts.
 */
#include "timelines/StepHUDTacticalPointCostShow.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTacticalPointCost.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointCostShow::StepHUDTacticalPointCostShow(glm::vec3 position, int value, Brasswick::Engine::Color color)
    : StepHUDWorldMark("HUDTacticalPointCost"), position(position), value(value), color(color)
{
}

bool StepHUDTacticalPointCostShow::Play(Entities::NodeHUD& world)
{
    auto* cost = HUDElementOf<UI::HUDTacticalPointCost>(world, index);
    if (!cost) return false;
    // The camera is fetched at play time, not when queued, and can be null.
    cost->Show(position, MainCamera(), value, color);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
