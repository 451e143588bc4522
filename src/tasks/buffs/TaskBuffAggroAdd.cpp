/*
 * Queues two actions that raise the holder's armour maxima by the buff's figures;
 * TaskBuffAggroRemove queues their counterparts from the same two fields.
 */
#include "tasks/buffs/TaskBuffAggroAdd.h"

#include "actions/ActionINodeDestroyableArmorEnergeticMaxAdd.h"
#include "actions/ActionINodeDestroyableArmorPhysicalMaxAdd.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffAggroAdd::Execute()
{
    if (!Usable()) co_return;
    // A holder can be buffable without being destroyable; the cast then gives null and no action
    // is queued.
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(GetNodeBuffable());
    if (!unit) co_return;
    const auto buff = GetTypedBuff();
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorEnergeticMaxAdd>(unit, buff->armorEnergic));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableArmorPhysicalMaxAdd>(unit, buff->armorPhysical));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
