/*
 * Routes a source by its runtime type: a NodeTacticalPointVexilArchive goes to the overload for
 * that kind, while another source or a null one yields nothing.
 */
#include "tasks/buffs/TaskINodeTacticalPointItem.h"

#include "entities/NodeTacticalPointVexilArchive.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointItem::Execute()
{
    if (auto* archive = dynamic_cast<Entities::NodeTacticalPointVexilArchive*>(item)) co_yield Execute(*archive);
}

// Empty default, which a derived task can override to act on this kind alone.
Brasswick::Engine::Routine TaskINodeTacticalPointItem::Execute(Entities::NodeTacticalPointVexilArchive& /*archive*/)
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
