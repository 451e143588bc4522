/*
 * Archives the add-trigger flag and uses it to decide whether adding the buff yields a task.
 */
#include "data/BuffStealth.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void BuffStealth::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("triggerAddTask", triggerAddTask);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffStealth::NewTaskAdd()
{
    // With the flag false, GetTriggerAddTask is not called at all.
    return triggerAddTask ? GetTriggerAddTask() : nullptr;
}

} // namespace Cindral::Dungeon::Data
