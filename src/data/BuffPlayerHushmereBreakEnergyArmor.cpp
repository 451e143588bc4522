/*
 * Gives a side-wide buff the means to hand units an armour breaker that works on energetic armour.
 * `armorBreak` and `buffGuidAdded` define the unit buff that GetBuff() builds, so Clone() and
 * Serialize() carry both.
 */
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"

#include "data/BuffArmorBreaker.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerHushmereEnergyArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerHushmereEnergyArmorRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffArmorBreaker> BuffPlayerHushmereBreakEnergyArmor::GetBuff() const
{
    auto added = std::make_shared<BuffArmorBreaker>();
    added->guid = buffGuidAdded;
    added->nbTurn = -1;
    // The amount goes to the energy side and the physical side is zeroed: an `armorBreak` of 3
    // gives 3 and 0. Swapping the two lines' values would turn this into a physical breaker.
    added->energyDecrease = armorBreak;
    added->physicalDecrease = 0;
    return added;
}

std::shared_ptr<Buff> BuffPlayerHushmereBreakEnergyArmor::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerHushmereBreakEnergyArmor>(Buff::Clone());
    copy->armorBreak = armorBreak;
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerHushmereBreakEnergyArmor::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("armorBreak", armorBreak);
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerHushmereBreakEnergyArmor::NewTaskAdd()
{
    // The task receives no amount or GUID here; those stay on this buff, within reach of
    // GetBuff().
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerHushmereEnergyArmorAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerHushmereBreakEnergyArmor::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerHushmereEnergyArmorRemove>();
}

} // namespace Cindral::Dungeon::Data
