/*
 * Queues the counterparts of the two actions from TaskBuffAggroAdd.
 */
#include "tasks/buffs/TaskBuffAggroRemove.h"

#include "actions/ActionINodeDestroyableArmorEnergeticMaxRemove.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxRemove.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffAggroRemove::Execute()
{
    if (!Usable()) co_return;
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    if (!unit) co_return;
    // The amounts are read now, not remembered from the add, so both armour fields must stay
    // unchanged in between; otherwise more or less is taken than was given.
    const auto buff = GetTypedBuff();
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorEnergeticMaxRemove>(unit, buff->armorEnergic));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorPhysicalMaxRemove>(unit, buff->armorPhysical));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
