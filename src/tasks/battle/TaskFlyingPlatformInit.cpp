/*
 * Queues a flying platform's initialisation action, then flushes the active pathfinder's pending
 * graph updates so they are applied before the task ends; a null item does neither.
 */
#include "tasks/battle/TaskFlyingPlatformInit.h"

#include "actions/ActionFlyingPlatformInit.h"
#include "entities/FlyingPlatform.h"
#include "platform/pathfinding/Pathfinder.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskFlyingPlatformInit::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Dungeon::Actions::ActionFlyingPlatformInit>(item));
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
