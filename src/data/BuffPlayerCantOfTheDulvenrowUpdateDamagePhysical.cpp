/*
 * Gives a side-wide buff the means to hand units a physical damage buff. The amount and GUID kept
 * here feed GetBuff(), and they are also what Clone() and Serialize() add to the Buff state, so a
 * copied or reloaded side buff builds equal unit buffs.
 */
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"

#include "data/BuffPhysicalDamage.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalAdd.h"
#include "tasks/buffs/TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffPhysicalDamage> BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::GetBuff() const
{
    auto added = std::make_shared<BuffPhysicalDamage>();
    added->guid = buffGuidAdded;
    // A turn count of -1 makes the unit buff permanent, so it does not end by counting turns.
    added->nbTurn = -1;
    added->damageAdded = damageAdded;
    return added;
}

std::shared_ptr<Buff> BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>(Buff::Clone());
    copy->damageAdded = damageAdded;
    // The copy keeps the GUID of the unit buffs, so those it builds carry the same identity as the
    // ones built by the original.
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageAdded", damageAdded);
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerCantOfTheDulvenrowUpdateDamagePhysicalRemove>();
}

} // namespace Cindral::Dungeon::Data
