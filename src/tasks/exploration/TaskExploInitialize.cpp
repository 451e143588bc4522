#include "tasks/exploration/TaskExploInitialize.h"

#include "saves/TaskExploLoad.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploInitialize::Execute()
{
    if (!DungeonManager::isLoadingSave) co_return;
    co_yield Execute(std::make_shared<Saves::TaskExploLoad>());
    DungeonManager::isLoadingSave = false;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
