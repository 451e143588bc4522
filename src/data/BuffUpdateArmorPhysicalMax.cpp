/*
 * Copies and archives a physical armour amount and hands out a new task on each add or remove
 * request. The two task classes form a pair: a change to what one applies has to be mirrored in
 * the other.
 */
#include "data/BuffUpdateArmorPhysicalMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffUpdateArmorPhysicalAdd.h"
#include "tasks/buffs/TaskBuffUpdateArmorPhysicalRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffUpdateArmorPhysicalMax::Clone() const
{
    // The cast does no run-time check and relies on the base clone having this class.
    auto copy = std::static_pointer_cast<BuffUpdateArmorPhysicalMax>(Buff::Clone());
    copy->armorMelee = armorMelee;
    return copy;
}

void BuffUpdateArmorPhysicalMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    // The stored key says melee although the tasks speak of physical armour.
    archive.Field("armorMelee", armorMelee);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateArmorPhysicalMax::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateArmorPhysicalAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateArmorPhysicalMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateArmorPhysicalRemove>();
}

} // namespace Cindral::Dungeon::Data
