/*
 * Queues a fixed run of seven hide steps, whatever the current state of the screens. The objects
 * to hide are left to the steps themselves, except for the world HUD, which is looked up here.
 */
#include "tasks/battle/ActionExploHide.h"

#include "timelines/StepExplorationHide.h"
#include "timelines/StepHudContainerHide.h"
#include "timelines/StepUICharactersHide.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIContainerExploHide.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUIMetaHide.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionExploHide::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepExplorationHide>());
    AppendStep(std::make_shared<Timelines::StepUIContainerExploHide>());
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunHide>());
    // The HUD is looked up while queuing, not when the step plays. Without a HUD the step is still
    // queued, with a null object, so the sequence keeps its length.
    UI::UIHudContainer* hud = UI::UIManager::containerHudExplo.Get();
    AppendStep(std::make_shared<Timelines::StepHudContainerHide>(hud ? hud->GetGameObject() : nullptr));
    AppendStep(std::make_shared<Timelines::StepUIMetaHide>());
    AppendStep(std::make_shared<Timelines::StepUIControlHide>());
    AppendStep(std::make_shared<Timelines::StepUICharactersHide>());
}

} // namespace Cindral::Dungeon::Battle::Actions
