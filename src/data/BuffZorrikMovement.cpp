/*
 * Supplies a new task for each add request; the slowing itself is not applied here.
 */
#include "data/BuffZorrikMovement.h"

#include "tasks/buffs/TaskBuffZorrikMovementAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffZorrikMovement::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffZorrikMovementAdd>();
}

} // namespace Cindral::Dungeon::Data
