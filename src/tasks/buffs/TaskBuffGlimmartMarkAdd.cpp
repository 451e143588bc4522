/*
 * Queues one life-bar reveal for a destroyable holder; the buff is not read, so Usable is not
 * asked.
 */
#include "tasks/buffs/TaskBuffGlimmartMarkAdd.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffGlimmartMarkAdd::Execute()
{
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    if (!unit) co_return;
    auto reveal = std::make_shared<Actions::ActionINodeDestroyableRevealLife>(unit, false);
    // Set before the action is queued, so it is already instant when the task receives it.
    reveal->SetInstant();
    AddAction(reveal);
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
