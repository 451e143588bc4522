#pragma once

#include "blackbox/ITaskFactoryOf.h"
#include "blackbox/TaskItem.h"
#include "tasks/unitturn/TaskINodePushBack.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Picks the push-back for the pushed unit: the swarm variant for a live swarm, else the
// default one, with the same fields and flags. Handed to Task::Execute, its product runs in its
// place and inherits the caller's and the factory's parameters.
class TaskINodePushBackFactory : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*>,
                                 public Blackbox::Tasks::ITaskFactoryOf<TaskINodePushBack> {
public:
    using HitCallback = TaskINodePushBack::HitCallback;

    TaskINodePushBackFactory(Entities::INodeDestroyable* unit, Entities::INode* nodePusher,
                             std::shared_ptr<const Grids::IHitInfo> hitInfo, float pushBackValue,
                             Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback, Data::ISkill* skill);

    TaskINodePushBackFactory& SetDisableDialog(bool value);
    TaskINodePushBackFactory& SetDisableDialogDamage(bool value);

    // Never run for itself: it ends at once.
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    std::shared_ptr<TaskINodePushBack> GetTypedTask() override;
    // Runs the product as this factory's child.
    Brasswick::Engine::Routine Execute(std::shared_ptr<Blackbox::Tasks::ITask> task) override;

private:
    Entities::INode* nodePusher;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    float pushBackValue;
    Entities::NodeConfig::EVENT eventNameHitStart;
    HitCallback hitCallback;
    Data::ISkill* skill;
    bool disableDialog = false;
    bool disableDialogDamage = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
