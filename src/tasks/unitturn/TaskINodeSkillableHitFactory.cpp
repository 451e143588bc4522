/*
 * Chooses between the two hit tasks by looking at the target inside the hit info, not at its own
 * item, which is the node that hit. The stored arguments are passed on unchanged, and the choice
 * is made when GetTypedTask is called. A target that dies between construction and that call is
 * therefore treated as dead.
 */
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"

#include "entities/NodeMites.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/unitturn/TaskINodeSkillableHitDefault.h"
#include "tasks/unitturn/TaskINodeSkillableHitNodeMites.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableHitFactory::TaskINodeSkillableHitFactory(Entities::INode* node, Entities::INodePlayer* killer,
                                                           std::shared_ptr<const Grids::IHitInfo> hitInfo, Data::ISkill* skill,
                                                           Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                                                           Entities::NodeConfig::EVENT eventNameHitEnd)
    : TaskItem(node), killer(killer), hitInfo(std::move(hitInfo)), skill(skill), eventNameHitStart(eventNameHitStart),
      hitCallback(std::move(hitCallback)), eventNameHitEnd(eventNameHitEnd)
{
}

TaskINodeSkillableHitFactory& TaskINodeSkillableHitFactory::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

Brasswick::Engine::Routine TaskINodeSkillableHitFactory::Execute()
{
    co_return;
}

std::shared_ptr<TaskINodeSkillableHit> TaskINodeSkillableHitFactory::GetTypedTask()
{
    // A missing hit info, info or target ends as a null target. The cast below then fails and the
    // default task is made, whose Execute logs the error and plays nothing.
    Entities::INodeDestroyable* target = hitInfo && hitInfo->GetInfo() ? hitInfo->GetInfo()->GetTarget() : nullptr;
    std::shared_ptr<TaskINodeSkillableHit> task;
    // The cast comes first, so Dead is not asked about a null target. A dead swarm gets the
    // default hit, which treats it as one body.
    if (dynamic_cast<Entities::NodeMites*>(target) && !Config::SearchINodeDestroyableConstraints::Dead(target)) {
        // The swarm is not passed along: the task finds it again from the same hit info.
        task = std::make_shared<TaskINodeSkillableHitNodeMites>(item, killer, hitInfo, skill, eventNameHitStart, hitCallback,
                                                                eventNameHitEnd);
    } else {
        task = std::make_shared<TaskINodeSkillableHitDefault>(item, killer, hitInfo, skill, eventNameHitStart, hitCallback,
                                                              eventNameHitEnd);
    }
    task->SetDisableDialog(disableDialog);
    return task;
}

Brasswick::Engine::Routine TaskINodeSkillableHitFactory::Execute(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    // Qualified with Task:: because an unqualified call would come back to this overload
    // endlessly.
    return Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
