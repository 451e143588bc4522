/*
 * Queues the knock-out action first, then yields the sub-tasks one after another, so that the
 * state refresh comes last, after the point tasks of a collectable unit. A null unit ends the
 * routine before anything is queued.
 */
#include "tasks/unitturn/TaskINodeDestroyableKnockOut.h"

#include "actions/ActionINodeDestroyableKnockout.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"
#include "tasks/buffs/TaskINodeTacticalPointTryCollect.h"
#include "tasks/buffs/TaskNodeRefreshState.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeDestroyableKnockOut::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionINodeDestroyableKnockout>(item));
    // Units that are not collectable skip both point tasks and go straight to the state refresh.
    if (auto* collectable = dynamic_cast<Entities::INodeTacticalPointCollectable*>(item)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointRefresh>(collectable));
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointTryCollect>(collectable));
    }
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, false));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
