#include "timelines/StepUIObjectivesShowMission.h"

#include "blackbox/StandInCalls.h"
#include "hub/Objective.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectivesShowMission::StepUIObjectivesShowMission(std::vector<std::shared_ptr<Exploration::Objective>> objectives)
    : objectives(std::move(objectives))
{
    SetInstant();
}

void StepUIObjectivesShowMission::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIObjectivesShowMission " + std::to_string(objectives.size()));
}

} // namespace Cindral::Dungeon::Timelines
