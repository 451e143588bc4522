/*
 * Adds a damage figure and a stop chance to the common buff and supplies its end-of-turn task.
 */
#include "data/BuffBurn.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffBurnEndTurn.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffBurn::Clone() const
{
    // The base copies only its own fields: one added to this kind must be copied here too, or
    // clones keep its default.
    auto copy = std::static_pointer_cast<BuffBurn>(Buff::Clone());
    copy->damagePerTurn = damagePerTurn;
    copy->stopPercentChance = stopPercentChance;
    return copy;
}

void BuffBurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damagePerTurn", damagePerTurn);
    archive.Field("stopPercentChance", stopPercentChance);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffBurn::NewTaskEndTurnNotDead()
{
    return std::make_shared<Buffs::Tasks::TaskBuffBurnEndTurn>();
}

} // namespace Cindral::Dungeon::Data
