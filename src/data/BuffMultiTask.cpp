/*
 * Keeps the once-per-turn flag across copies and saves, and supplies the reset task for the start
 * of the holder's turn.
 */
#include "data/BuffMultiTask.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffMultiTaskReset.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffMultiTask::Clone() const
{
    auto copy = std::static_pointer_cast<BuffMultiTask>(Buff::Clone());
    // After Use() the flag is false and so is the copy's, so cloning does not give the second use
    // back.
    copy->multiTaskActive = multiTaskActive;
    return copy;
}

void BuffMultiTask::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("multiTaskActive", multiTaskActive);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMultiTask::NewTaskBeginTurnNotDead()
{
    return std::make_shared<Buffs::Tasks::TaskBuffMultiTaskReset>();
}

} // namespace Cindral::Dungeon::Data
