/*
 * Makes the add and remove tasks for the BuffPlayerAttributeModifier template. They sit in a plain
 * struct, so the template's header needs no task headers and its kinds share the same two task
 * types.
 */
#include "data/BuffPlayerAttributeModifier.h"

#include "tasks/buffs/TaskBuffPlayerAttributeModifierAdd.h"
#include "tasks/buffs/TaskBuffPlayerAttributeModifierRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerAttributeModifierTasks::NewAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerAttributeModifierAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerAttributeModifierTasks::NewRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerAttributeModifierRemove>();
}

} // namespace Cindral::Dungeon::Data
