/*
 * Collects the tasks that the player's side's buffs hand out when an object enters or leaves the
 * data-net. Enter and Exit differ only in the trigger interface they pass to one shared template,
 * which walks the side's buff list and binds each task it finds to the object and the buff. The
 * tasks are only gathered here, so running them is left to the caller.
 */
#include "tasks/unitturn/LumivellSideTriggers.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerLumivellEnter.h"
#include "data/IBuffTriggerLumivellExit.h"
#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// Trigger must be polymorphic and offer a GetTask whose result converts to a shared ITaskBuff
// pointer. The buffs come from the side's own record, not from the object, which is only handed on
// to the tasks.
template <class Trigger>
LumivellSideTriggers::Tasks TasksOf(Entities::INodeBuffable* object)
{
    LumivellSideTriggers::Tasks tasks;
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Covers both a missing side and a side without its data record, so the caller gets an empty
    // list rather than a null to check.
    if (!record) return tasks;
    // A copy held by value, so the shared pointers keep each buff alive and the loop stays valid
    // even if the record's list changes during it.
    const std::vector<std::shared_ptr<Data::Buff>> buffs = record->buffs.GetList();
    for (const auto& buff : buffs) {
        // The cast gives null for a buff that does not implement this trigger. With three buffs
        // where only the first and third implement it and give a task, the result holds two tasks,
        // first then third.
        auto trigger = std::dynamic_pointer_cast<Trigger>(buff);
        std::shared_ptr<Buffs::Tasks::ITaskBuff> task = trigger ? trigger->GetTask() : nullptr;
        // Skips both a buff of another kind and a trigger that has no task to give, so the
        // returned list never holds a null.
        if (!task) continue;
        task->SetNodeBuffable(object);
        task->SetBuff(buff);
        // The task is moved from here, so both setters have to come before this line.
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace

LumivellSideTriggers::Tasks LumivellSideTriggers::Enter(Entities::INodeBuffable* object)
{
    return TasksOf<Data::IBuffTriggerLumivellEnter>(object);
}

LumivellSideTriggers::Tasks LumivellSideTriggers::Exit(Entities::INodeBuffable* object)
{
    return TasksOf<Data::IBuffTriggerLumivellExit>(object);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
