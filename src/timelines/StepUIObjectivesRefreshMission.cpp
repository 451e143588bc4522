#include "timelines/StepUIObjectivesRefreshMission.h"

#include "hub/Objective.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectivesRefreshMission::StepUIObjectivesRefreshMission(std::shared_ptr<Exploration::Objective> objective)
    : objective(std::move(objective))
{
    SetInstant();
}

StepUIObjectivesRefreshMission::~StepUIObjectivesRefreshMission() = default;

} // namespace Cindral::Dungeon::Timelines
