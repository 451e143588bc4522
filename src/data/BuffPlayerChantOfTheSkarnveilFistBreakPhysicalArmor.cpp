/*
 * Gives a side-wide buff the means to hand units an armour breaker that works on physical armour.
 * GetBuff() turns `armorBreak` into a fresh unit buff, while the add and remove factories supply
 * the tasks for the moments the side gains and loses this buff. Clone() and Serialize() keep the
 * amount and the unit GUID together.
 */
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"

#include "data/BuffArmorBreaker.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffArmorBreaker> BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::GetBuff() const
{
    auto added = std::make_shared<BuffArmorBreaker>();
    added->guid = buffGuidAdded;
    added->nbTurn = -1;
    // BuffArmorBreaker has one amount for each armour kind, so both are set: an `armorBreak` of 2
    // gives a physical decrease of 2 and an energy decrease of 0.
    added->physicalDecrease = armorBreak;
    added->energyDecrease = 0;
    return added;
}

std::shared_ptr<Buff> BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>(Buff::Clone());
    copy->armorBreak = armorBreak;
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("armorBreak", armorBreak);
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmorRemove>();
}

} // namespace Cindral::Dungeon::Data
