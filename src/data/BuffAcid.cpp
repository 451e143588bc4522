/*
 * Adds a flat damage figure to the common buff, carries it through clones and saves, and supplies
 * the task for the end of the holder's living turns.
 */
#include "data/BuffAcid.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffAcidEndTurn.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffAcid::Clone() const
{
    auto copy = std::static_pointer_cast<BuffAcid>(Buff::Clone());
    copy->damagePerTurn = damagePerTurn;
    return copy;
}

void BuffAcid::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damagePerTurn", damagePerTurn);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffAcid::NewTaskEndTurnNotDead()
{
    return std::make_shared<Buffs::Tasks::TaskBuffAcidEndTurn>();
}

} // namespace Cindral::Dungeon::Data
