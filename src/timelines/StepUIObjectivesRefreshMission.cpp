/*
 * Has the objectives panel redraw its mission list when the step starts.
 */
#include "timelines/StepUIObjectivesRefreshMission.h"

#include "hub/Objective.h"
#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectivesRefreshMission::StepUIObjectivesRefreshMission(std::shared_ptr<Exploration::Objective> objective)
    : objective(std::move(objective))
{
}

StepUIObjectivesRefreshMission::~StepUIObjectivesRefreshMission() = default;

void StepUIObjectivesRefreshMission::Start()
{
    // The stored objective isn't passed on or read here, so a null one makes no difference to the
    // redraw.
    if (auto* panel = Found(UI::UIManager::GetUI<UI::UIObjectives>(), "UIObjectives")) panel->RefreshMissionObjectives();
}

} // namespace Cindral::Dungeon::Timelines
