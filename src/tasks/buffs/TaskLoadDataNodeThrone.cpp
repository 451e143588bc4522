/*
 * Runs up to two independent tasks on a restored throne, in turn: collider removal if it has
 * executed, then seating if its record names a lord.
 */
#include "tasks/buffs/TaskLoadDataNodeThrone.h"

#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "tasks/battle/TaskGridNodeRemoveCollider.h"
#include "tasks/interactive/TaskINodeInteractiveThroneInitialize.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeThrone::Setup()
{
    if (item->GetCurrentExecution() > 0) {
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskGridNodeRemoveCollider>(item->GetColliderNotWalkableSpawn()));
    }
    const auto record = item->GetNodeThroneData();
    if (record && !record->lordGuid.IsEmpty()) {
        auto seat = std::make_shared<Interactive::Tasks::TaskINodeInteractiveThroneInitialize>();
        // The seat task is built without a target, so the throne must be set before it runs.
        seat->SetINodeInteractive(item);
        co_yield Task::Execute(seat);
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
