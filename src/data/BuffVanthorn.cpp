/*
 * Supplies a fresh add task per call; having no fields, the buff overrides neither Clone nor
 * Serialize.
 */
#include "data/BuffVanthorn.h"

#include "tasks/buffs/TaskBuffVanthornAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffVanthorn::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffVanthornAdd>();
}

} // namespace Cindral::Dungeon::Data
