/*
 * Gives a side-wide buff the means to hand units an energetic damage buff. GetBuff() builds the
 * unit buff from the amount and GUID held here, Clone() and Serialize() carry those same two
 * fields on top of the Buff state, and the two task factories answer the add and remove triggers.
 */
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"

#include "data/BuffEnergyDamage.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticAdd.h"
#include "tasks/buffs/TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffEnergyDamage> BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::GetBuff() const
{
    auto added = std::make_shared<BuffEnergyDamage>();
    added->guid = buffGuidAdded;
    added->nbTurn = -1;
    // The amount is copied at build time: with the default of 1 the unit buff adds 1, and a later
    // change of the side's field leaves it at 1.
    added->damageAdded = damageAdded;
    return added;
}

std::shared_ptr<Buff> BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::Clone() const
{
    // The cast is unchecked, so Buff::Clone() must return an object of this very class.
    auto copy = std::static_pointer_cast<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>(Buff::Clone());
    copy->damageAdded = damageAdded;
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageAdded", damageAdded);
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergeticRemove>();
}

} // namespace Cindral::Dungeon::Data
