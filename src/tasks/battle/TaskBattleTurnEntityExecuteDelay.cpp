/*
 * Postpones the current entry and restarts the loop. Unlike the normal end of a turn, it runs
 * neither the entry's end task nor the action that marks it executed, so the entry still has its
 * turn to play.
 */
#include "tasks/battle/TaskBattleTurnEntityExecuteDelay.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/battle/ActionTurnEntityDelay.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/battle/TurnManager.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteDelay::Execute()
{
    UI::InputEvents::Clean();
    co_yield Task::Execute(TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleEndTurnDelay,
                                                        &Saves::SaveDataStarholdStory::tutoBattleEndTurnDelay,
                                                        "tutoBattleEndTurnDelay"));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Checked after the popup and the wait, both of which can last many frames, and right before
    // the manager is used.
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityExecuteDelay")) co_return;
    // Without a current entry there is nothing to postpone, but the loop restarts all the same, so
    // the battle goes on.
    if (const std::shared_ptr<ITurnEntity> entry = BattleManager::turnManager->GetCurrentTurnEntity()) {
        AddAction(std::make_shared<Actions::ActionTurnEntityDelay>(BattleManager::turnManager, entry));
    }
    TaskBattleTurnEntityNext::Restart();
    co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
