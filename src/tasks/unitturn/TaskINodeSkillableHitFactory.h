#pragma once

#include "blackbox/ITaskFactoryOf.h"
#include "blackbox/TaskItem.h"
#include "tasks/unitturn/TaskINodeSkillableHit.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Picks the hit task for the hit's target: the swarm variant for a live swarm, else the
// default one, with the same fields. Handed to Task::Execute, its product runs in its place and
// inherits the caller's and the factory's parameters.
class TaskINodeSkillableHitFactory : public Blackbox::Tasks::TaskItem<Entities::INode*>,
                                     public Blackbox::Tasks::ITaskFactoryOf<TaskINodeSkillableHit> {
public:
    using HitCallback = TaskINodeSkillableHit::HitCallback;

    TaskINodeSkillableHitFactory(Entities::INode* node, Entities::INodePlayer* killer,
                                 std::shared_ptr<const Grids::IHitInfo> hitInfo, Data::ISkill* skill,
                                 Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                                 Entities::NodeConfig::EVENT eventNameHitEnd);

    TaskINodeSkillableHitFactory& SetDisableDialog(bool value);

    // Never run for itself: it ends at once.
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    std::shared_ptr<TaskINodeSkillableHit> GetTypedTask() override;
    // Runs the product as this factory's child.
    Brasswick::Engine::Routine Execute(std::shared_ptr<Blackbox::Tasks::ITask> task) override;

private:
    Entities::INodePlayer* killer;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Data::ISkill* skill;
    Entities::NodeConfig::EVENT eventNameHitStart;
    HitCallback hitCallback;
    Entities::NodeConfig::EVENT eventNameHitEnd;
    bool disableDialog = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
