/*
 * Yields either the enable or the disable task for an interactive object, according to its active
 * state, and leaves the two barrier classes alone.
 */
#include "tasks/buffs/TaskInjectDataINodeInteractive.h"

#include "entities/INodeInteractive.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierWall.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeInteractive::Setup()
{
    // Exactly these two classes: switching them changes walkability, which waits for the scan.
    const std::type_info& kind = typeid(*item);
    // The comparison is on the exact dynamic class, so an object of a class derived from either
    // barrier would not match and would be switched here. TaskInjectData has already ruled out a
    // null item, on which typeid would throw.
    if (kind == typeid(Entities::NodeBarrier) || kind == typeid(Entities::NodeBarrierWall)) co_return;
    if (Config::SearchINodeInteractiveConstraints::IsActive(item)) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveEnable>(item));
        co_return;
    }
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
