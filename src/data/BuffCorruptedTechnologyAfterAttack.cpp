/*
 * Copies and saves the damage amount beside the base buff state, and makes the task for the attack
 * trigger.
 */
#include "data/BuffCorruptedTechnologyAfterAttack.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffCorruptedTechnologyAfterAttack.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffCorruptedTechnologyAfterAttack::Clone() const
{
    // The downcast is unchecked: Buff::Clone must yield an object of this class.
    auto copy = std::static_pointer_cast<BuffCorruptedTechnologyAfterAttack>(Buff::Clone());
    copy->damagePerAttack = damagePerAttack;
    return copy;
}

void BuffCorruptedTechnologyAfterAttack::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damagePerAttack", damagePerAttack);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffCorruptedTechnologyAfterAttack::NewTaskAttack()
{
    // The task is built without the damage amount, and each call makes a new one.
    return std::make_shared<Buffs::Tasks::TaskBuffCorruptedTechnologyAfterAttack>();
}

} // namespace Cindral::Dungeon::Data
