/*
 * Gives a side-wide buff the means to hand units a buff that ignores armour. The unit buff takes
 * its GUID from here and is permanent, while `nbAttack` stays on the side's buff and is kept by
 * Clone() and Serialize().
 */
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"

#include "data/BuffIgnoreArmor.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd.h"
#include "tasks/buffs/TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<BuffIgnoreArmor> BuffPlayerLitanyOfTheZaphrineIgnoreArmor::GetBuff() const
{
    auto added = std::make_shared<BuffIgnoreArmor>();
    // GetBuff() sets identity and duration and no amount: `nbAttack` is not passed on, so two side
    // buffs that differ just in `nbAttack` build unit buffs with the same GUID and turn count.
    added->guid = buffGuidAdded;
    added->nbTurn = -1;
    return added;
}

std::shared_ptr<Buff> BuffPlayerLitanyOfTheZaphrineIgnoreArmor::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(Buff::Clone());
    copy->nbAttack = nbAttack;
    copy->buffGuidAdded = buffGuidAdded;
    return copy;
}

void BuffPlayerLitanyOfTheZaphrineIgnoreArmor::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbAttack", nbAttack);
    // This GUID has to survive saving, because unit buffs built after a load take their identity
    // from it.
    archive.Field("buffGuidAdded", buffGuidAdded);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerLitanyOfTheZaphrineIgnoreArmor::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerLitanyOfTheZaphrineIgnoreArmor::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerLitanyOfTheZaphrineIgnoreArmorRemove>();
}

} // namespace Cindral::Dungeon::Data
