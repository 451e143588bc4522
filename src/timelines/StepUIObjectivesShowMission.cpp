/*
 * Passes the stored objectives to the objectives panel, which is looked up only when the step
 * starts.
 */
#include "timelines/StepUIObjectivesShowMission.h"

#include "hub/Objective.h"
#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectivesShowMission::StepUIObjectivesShowMission(std::vector<std::shared_ptr<Exploration::Objective>> objectives)
    : objectives(std::move(objectives))
{
}

StepUIObjectivesShowMission::~StepUIObjectivesShowMission() = default;

void StepUIObjectivesShowMission::Start()
{
    // The step keeps its own list, so GetObjectives still returns it afterwards; a null panel
    // skips the call.
    if (auto* panel = Found(UI::UIManager::GetUI<UI::UIObjectives>(), "UIObjectives")) panel->ShowMissionObjectives(objectives);
}

} // namespace Cindral::Dungeon::Timelines
