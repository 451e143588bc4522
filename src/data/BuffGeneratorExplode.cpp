/*
 * Supplies a new task each time the add trigger asks; the explosion is that task's work.
 */
#include "data/BuffGeneratorExplode.h"

#include "tasks/buffs/TaskBuffGeneratorExplodeAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffGeneratorExplode::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffGeneratorExplodeAdd>();
}

} // namespace Cindral::Dungeon::Data
