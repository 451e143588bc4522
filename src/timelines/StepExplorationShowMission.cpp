#include "timelines/StepExplorationShowMission.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepExplorationShowMission::StepExplorationShowMission(std::string title, int missionNumber)
    : title(std::move(title)), missionNumber(missionNumber)
{
    SetInstant();
}

void StepExplorationShowMission::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepExplorationShowMission " + title + " " + std::to_string(missionNumber));
}

} // namespace Cindral::Dungeon::Timelines
