/*
 * Adds a points-per-turn figure to the common buff, keeps it through clones and saves, and
 * supplies the begin-turn task.
 */
#include "data/BuffCognitionPerTurn.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffIncreaseCognition.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffCognitionPerTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffCognitionPerTurn>(Buff::Clone());
    copy->pointPerTurn = pointPerTurn;
    return copy;
}

void BuffCognitionPerTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("pointPerTurn", pointPerTurn);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffCognitionPerTurn::NewTaskBeginTurnNotDead()
{
    // The points come from this buff's own field at the moment the task is built.
    return std::make_shared<Buffs::Tasks::TaskBuffIncreaseCognition<BuffCognitionPerTurn>>(pointPerTurn);
}

} // namespace Cindral::Dungeon::Data
