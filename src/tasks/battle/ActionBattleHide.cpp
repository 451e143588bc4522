/*
 * Queues the steps that take the battle off the screen. The scene goes first, then the player
 * side's units one by one, then the interface containers, panels and bars. The unit objects and
 * the HUD object are looked up while the steps are being queued, so each step is given what exists
 * at that moment.
 */
#include "tasks/battle/ActionBattleHide.h"

#include "blackbox/StepGameObjectHide.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepBattleHide.h"
#include "timelines/StepHudContainerHide.h"
#include "timelines/StepUICharactersHide.h"
#include "timelines/StepUIContainerBattleHide.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUIMetaHide.h"
#include "timelines/StepUITurnEntitiesHide.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleHide::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepBattleHide>());
    for (Entities::INodePlayable* unit : Exploration::DungeonManager::GetAllCindralPlayable()) {
        // A null entry or a unit without a node is skipped, so one missing unit doesn't keep the
        // others from being hidden.
        Entities::Node* node = unit ? unit->Get() : nullptr;
        if (node) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(node->GetGameObject()));
    }
    AppendStep(std::make_shared<Timelines::StepUIContainerBattleHide>());
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunHide>());
    UI::UIHudContainer* hud = UI::UIManager::containerHudBattle.Get();
    // The step is queued even when there is no HUD container, and is then given a null object.
    AppendStep(std::make_shared<Timelines::StepHudContainerHide>(hud ? hud->GetGameObject() : nullptr));
    AppendStep(std::make_shared<Timelines::StepUIMetaHide>());
    AppendStep(std::make_shared<Timelines::StepUIControlHide>());
    AppendStep(std::make_shared<Timelines::StepUICharactersHide>());
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesHide>());
}

} // namespace Cindral::Dungeon::Battle::Actions
