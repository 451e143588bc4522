/*
 * Hands a stored list of battle objectives to the objectives panel when the step starts.
 */
#include "timelines/StepUIObjectivesShowBattle.h"

#include "hub/ObjectiveBattle.h"
#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// The step owns its list, but shares the objectives in it: later changes to them are visible when
// it plays.
StepUIObjectivesShowBattle::StepUIObjectivesShowBattle(std::vector<std::shared_ptr<Hub::ObjectiveBattle>> objectives)
    : objectives(std::move(objectives))
{
}

StepUIObjectivesShowBattle::~StepUIObjectivesShowBattle() = default;

void StepUIObjectivesShowBattle::Start()
{
    if (auto* panel = Found(UI::UIManager::GetUI<UI::UIObjectives>(), "UIObjectives")) panel->ShowBattleObjectives(objectives);
}

} // namespace Cindral::Dungeon::Timelines
