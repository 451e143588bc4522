/*
 * Copies and archives an energetic armour amount and supplies the pair of tasks that run when the
 * buff is added and removed. The amount itself is not passed to either task here.
 */
#include "data/BuffUpdateArmorEnergicalMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffUpdateArmorEnergeticAdd.h"
#include "tasks/buffs/TaskBuffUpdateArmorEnergeticRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffUpdateArmorEnergicalMax::Clone() const
{
    auto copy = std::static_pointer_cast<BuffUpdateArmorEnergicalMax>(Buff::Clone());
    // Assigned by hand like every field of this class; a new field needs a line here and one in
    // Serialize.
    copy->armorEnergical = armorEnergical;
    return copy;
}

void BuffUpdateArmorEnergicalMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // This string is the key in stored data, so renaming it would cut off existing records.
    archive.Field("armorEnergical", armorEnergical);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateArmorEnergicalMax::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateArmorEnergeticAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateArmorEnergicalMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateArmorEnergeticRemove>();
}

} // namespace Cindral::Dungeon::Data
