/*
 * Looks up the revenant's invisibility dialog, runs it as a nested popup task and then queues the
 * camera's return.
 */
#include "tasks/battle/TaskBattleDialogRevenantInvisible.h"

#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/StoryLibrary.h"
#include "tasks/battle/TaskBattleDialogPopup.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogRevenantInvisible::Execute()
{
    hasDialog = false;
    auto* unit = dynamic_cast<Entities::NodeVexilSpindrelRevenant*>(item);
    if (!unit) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> popup = TaskBattleDialogPopup::FromStory(
        unit, &Entities::StoryLibrary::dialogSpindrelRevenantInvisible,
        &Saves::SaveDataStarholdBattle::dialogSpindrelRevenantInvisible, "dialogSpindrelRevenantInvisible", hasDialog);
    // A null popup means there is no battle record; hasDialog is then still false and CameraReturn
    // below does nothing.
    if (popup) co_yield Task::Execute(std::move(popup));
    TaskBattleDialogPopup::CameraReturn(*this, hasDialog);
}

} // namespace Cindral::Dungeon::Battle::Tasks
