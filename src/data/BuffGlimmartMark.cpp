/*
 * Answers the add trigger with a new task, which does the revealing; the buff keeps no state for
 * it.
 */
#include "data/BuffGlimmartMark.h"

#include "tasks/buffs/TaskBuffGlimmartMarkAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffGlimmartMark::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffGlimmartMarkAdd>();
}

} // namespace Cindral::Dungeon::Data
