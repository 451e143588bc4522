/*
 * Looks up the shield unit's counter-attack dialog, runs it as a nested popup task and then queues
 * the camera's return.
 */
#include "tasks/battle/TaskBattleDialogSepulchanShieldCounterAttack.h"

#include "entities/NodeVexilSepulchanShield.h"
#include "entities/StoryLibrary.h"
#include "tasks/battle/TaskBattleDialogPopup.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogSepulchanShieldCounterAttack::Execute()
{
    hasDialog = false;
    auto* unit = dynamic_cast<Entities::NodeVexilSepulchanShield*>(item);
    if (!unit) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> popup = TaskBattleDialogPopup::FromStory(
        unit, &Entities::StoryLibrary::dialogVexilSepulchanShieldCounterAttack,
        &Saves::SaveDataStarholdBattle::dialogVexilSepulchanShieldCounterAttack, "dialogVexilSepulchanShieldCounterAttack", hasDialog);
    // The task suspends here until the popup has finished, so the camera's return is queued after
    // the dialog and not in front of it.
    if (popup) co_yield Task::Execute(std::move(popup));
    TaskBattleDialogPopup::CameraReturn(*this, hasDialog);
}

} // namespace Cindral::Dungeon::Battle::Tasks
