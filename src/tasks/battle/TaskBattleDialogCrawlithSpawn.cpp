#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/StoryLibrary.h"
#include "helpers/NodeName.h"
#include "tasks/battle/TaskBattleDialogPopup.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogCrawlithSpawn::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskBattleDialogCrawlithSpawn " + Config::NodeName::Of(item));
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
