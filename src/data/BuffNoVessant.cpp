/*
 * Supplies the add trigger's task, a fresh TaskBuffNoVessantAdd instantiated for this buff class.
 */
#include "data/BuffNoVessant.h"

#include "tasks/buffs/TaskBuffNoVessantAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffNoVessant::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffNoVessantAdd<BuffNoVessant>>();
}

} // namespace Cindral::Dungeon::Data
