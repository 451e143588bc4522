/*
 * Turns the arguments of a push-back into one concrete task, chosen when GetTypedTask is called.
 * The constructor and the two setters just store values, and GetTypedTask copies them into the
 * task it makes. A flag set after that call does not reach a task already made.
 */
#include "tasks/unitturn/TaskINodePushBackFactory.h"

#include "entities/NodeMites.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/unitturn/TaskINodePushBackDefault.h"
#include "tasks/unitturn/TaskINodePushBackNodeMites.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodePushBackFactory::TaskINodePushBackFactory(Entities::INodeDestroyable* unit, Entities::INode* nodePusher,
                                                   std::shared_ptr<const Grids::IHitInfo> hitInfo, float pushBackValue,
                                                   Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                                                   Data::ISkill* skill)
    : TaskItem(unit), nodePusher(nodePusher), hitInfo(std::move(hitInfo)), pushBackValue(pushBackValue),
      eventNameHitStart(eventNameHitStart), hitCallback(std::move(hitCallback)), skill(skill)
{
}

TaskINodePushBackFactory& TaskINodePushBackFactory::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

TaskINodePushBackFactory& TaskINodePushBackFactory::SetDisableDialogDamage(bool value)
{
    disableDialogDamage = value;
    return *this;
}

Brasswick::Engine::Routine TaskINodePushBackFactory::Execute()
{
    co_return;
}

std::shared_ptr<TaskINodePushBack> TaskINodePushBackFactory::GetTypedTask()
{
    std::shared_ptr<TaskINodePushBack> task;
    auto* mites = dynamic_cast<Entities::NodeMites*>(item);
    // A swarm already dead takes the default branch, as does a unit of another kind, so neither
    // gets the push played member by member.
    if (mites && !Config::SearchINodeDestroyableConstraints::Dead(item)) {
        // The hit info and the callback are copied, not moved, so the factory keeps its own and a
        // second call still makes a complete task.
        auto swarm = std::make_shared<TaskINodePushBackNodeMites>(item, nodePusher, hitInfo, pushBackValue, eventNameHitStart,
                                                                  hitCallback, skill);
        // The inherited constructor has no parameter for the swarm, and Hurt does nothing while
        // this pointer is null, so it has to be set before the task runs.
        swarm->mites = mites;
        task = swarm;
    } else {
        task = std::make_shared<TaskINodePushBackDefault>(item, nodePusher, hitInfo, pushBackValue, eventNameHitStart, hitCallback,
                                                          skill);
    }
    task->SetDisableDialog(disableDialog).SetDisableDialogDamage(disableDialogDamage);
    return task;
}

Brasswick::Engine::Routine TaskINodePushBackFactory::Execute(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    // The Task:: prefix matters: a plain Execute(task) would choose this same overload and recurse
    // without end.
    return Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
