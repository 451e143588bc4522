/*
 * Looks up the crawlith's spawn dialog, runs it as a nested popup task and then queues the
 * camera's return.
 */
#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"

#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/StoryLibrary.h"
#include "tasks/battle/TaskBattleDialogPopup.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogCrawlithSpawn::Execute()
{
    // Cleared on each run because the popup only ever raises it; a leftover true would move the
    // camera after an introduction that showed nothing.
    hasDialog = false;
    auto* unit = dynamic_cast<Entities::NodeVexilSpindrelCrawlith*>(item);
    if (!unit) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> popup = TaskBattleDialogPopup::FromStory(
        unit, &Entities::StoryLibrary::dialogSpindrelCrawlithSpawn,
        &Saves::SaveDataStarholdBattle::dialogSpindrelCrawlithSpawn, "dialogSpindrelCrawlithSpawn", hasDialog);
    if (popup) co_yield Task::Execute(std::move(popup));
    TaskBattleDialogPopup::CameraReturn(*this, hasDialog);
}

} // namespace Cindral::Dungeon::Battle::Tasks
