/*
 * Gives a side-wide buff the means to raise units' damage through an attribute modifier rather
 * than a plain amount field. GetBuff() wraps `damageAdded` in an AttributeDamage modifier inside a
 * new BuffDamageIncrease, and Clone() and Serialize() keep the two fields it is built from.
 */
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"

#include "data/BuffDamageIncrease.h"
#include "data/Attribute.h"
#include "data/AttributeDamage.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd.h"
#include "tasks/buffs/TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffDamageIncrease> BuffPlayerIncantationOfTheBrathmoorUpdateDamage::GetBuff() const
{
    auto added = std::make_shared<BuffDamageIncrease>();
    added->guid = buffGuidAdded;
    added->nbTurn = -1;
    // The same GUID names both the unit buff and its modifier. Modifier values are floats, hence
    // the cast: the default `damageAdded` of 1 becomes 1.0. Each call makes a new modifier, so
    // unit buffs from separate calls do not share one.
    added->AddModifier(Attribute::CreateDefault<AttributeDamage>(buffGuidAdded, static_cast<float>(damageAdded)));
    return added;
}

std::shared_ptr<Buff> BuffPlayerIncantationOfTheBrathmoorUpdateDamage::Clone() const
{
    // Calls the Buff version by name, since an unqualified Clone() would call this override again
    // without end.
    auto copy = std::static_pointer_cast<BuffPlayerIncantationOfTheBrathmoorUpdateDamage>(Buff::Clone());
    copy->damageAdded = damageAdded;
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerIncantationOfTheBrathmoorUpdateDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageAdded", damageAdded);
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerIncantationOfTheBrathmoorUpdateDamage::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerIncantationOfTheBrathmoorUpdateDamage::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerIncantationOfTheBrathmoorUpdateDamageRemove>();
}

} // namespace Cindral::Dungeon::Data
