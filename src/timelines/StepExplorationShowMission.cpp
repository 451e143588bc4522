/*
 * Looks up the title banner when the step starts and passes it the stored title and mission
 * number. The banner need not exist yet when the step is built.
 */
#include "timelines/StepExplorationShowMission.h"

#include "ui/mission/UIExploMissionStart.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepExplorationShowMission::StepExplorationShowMission(std::string title, int missionNumber)
    : title(std::move(title)), missionNumber(missionNumber)
{
}

void StepExplorationShowMission::Start()
{
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UIExploMissionStart>(), "UIExploMissionStart")) {
        banner->Display(title, missionNumber);
    }
}

} // namespace Cindral::Dungeon::Timelines
