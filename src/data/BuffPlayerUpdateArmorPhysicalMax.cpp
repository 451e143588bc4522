/*
 * Keeps a side's physical armour amount through copying and saving, and supplies the tasks that
 * run when the buff is added and removed.
 */
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorPhysicalAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateArmorPhysicalRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateArmorPhysicalMax::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerUpdateArmorPhysicalMax>(Buff::Clone());
    copy->armorPhysical = armorPhysical;
    return copy;
}

void BuffPlayerUpdateArmorPhysicalMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // The string is the name the amount is stored under, so renaming it would cut the link to data
    // already saved.
    archive.Field("armorPhysical", armorPhysical);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateArmorPhysicalMax::NewTaskAdd()
{
    // Made without arguments: `armorPhysical` is not handed over here.
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateArmorPhysicalAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateArmorPhysicalMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateArmorPhysicalRemove>();
}

} // namespace Cindral::Dungeon::Data
