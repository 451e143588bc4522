/*
 * Fills the base class's outcome hook with the step that shows the defeat screen.
 */
#include "tasks/battle/ActionBattleDefeat.h"

#include "timelines/StepUITurnDefeatShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleDefeat::AppendOutcomeStep()
{
    AppendStep(std::make_shared<Timelines::StepUITurnDefeatShow>());
}

} // namespace Cindral::Dungeon::Battle::Actions
