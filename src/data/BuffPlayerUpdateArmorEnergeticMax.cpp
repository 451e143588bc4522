/*
 * Keeps a side's energetic armour amount through copying and saving, and supplies the tasks that
 * run when the buff is added and removed.
 */
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorEnergeticAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorEnergeticRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateArmorEnergeticMax::Clone() const
{
    // The unchecked cast relies on Buff::Clone() returning this class, and the amount is then
    // copied by hand.
    auto copy = std::static_pointer_cast<BuffPlayerUpdateArmorEnergeticMax>(Buff::Clone());
    copy->armorEnergical = armorEnergical;
    return copy;
}

void BuffPlayerUpdateArmorEnergeticMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("armorEnergical", armorEnergical);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateArmorEnergeticMax::NewTaskAdd()
{
    // Made without arguments: `armorEnergical` is not handed over here.
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateArmorEnergeticAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateArmorEnergeticMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateArmorEnergeticRemove>();
}

} // namespace Cindral::Dungeon::Data
