/*
 * Makes TaskBuffStealthAdd the task of the add trigger; the other behaviour is inherited from
 * BuffStealth.
 */
#include "data/BuffMorvaneInfiltratorStealth.h"

#include "tasks/buffs/TaskBuffStealthAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMorvaneInfiltratorStealth::GetTriggerAddTask()
{
    return std::make_shared<Buffs::Tasks::TaskBuffStealthAdd>();
}

} // namespace Cindral::Dungeon::Data
