/*
 * Queues the one action that sets an emerging platform up at battle start; without a platform the
 * routine ends and queues nothing.
 */
#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"

#include "actions/ActionEmergePlatformOnBattleInizialized.h"
#include "entities/EmergePlatform.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskEmergePlatformOnBattleInitialized::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformOnBattleInizialized>(item));
}

} // namespace Cindral::Dungeon::Battle::Tasks
