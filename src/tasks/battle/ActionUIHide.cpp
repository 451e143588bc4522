/*
 * Queues one hide step for each of three interface containers; no lane is named, so all three use
 * AppendStep's default.
 */
#include "tasks/battle/ActionUIHide.h"

#include "timelines/StepUIContainerBattleHide.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIContainerExploHide.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionUIHide::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUIContainerExploHide>());
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunHide>());
    AppendStep(std::make_shared<Timelines::StepUIContainerBattleHide>());
}

} // namespace Cindral::Dungeon::Battle::Actions
