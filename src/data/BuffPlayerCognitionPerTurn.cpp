/*
 * Keeps a side's cognition amount per turn through copying and saving, and passes it to the task
 * made for the start of the owner's turn.
 */
#include "data/BuffPlayerCognitionPerTurn.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerIncreaseCognition.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerCognitionPerTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerCognitionPerTurn>(Buff::Clone());
    copy->cognitionPerTurn = cognitionPerTurn;
    return copy;
}

void BuffPlayerCognitionPerTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cognitionPerTurn", cognitionPerTurn);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerCognitionPerTurn::NewTaskBeginTurnOwner()
{
    // The amount goes in through the constructor, so the task is made with the value held at the
    // time of this call.
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerIncreaseCognition>(cognitionPerTurn);
}

} // namespace Cindral::Dungeon::Data
