#pragma once

#include "blackbox/Task.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordTirzhel;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// Wakes the bleeding lord when a room's zone is entered: the living, active lord of that kind is marked
// activated, which its behaviour tree tests. Nothing without such a lord; nothing is shown. The
// zone and the unit that set it off are not needed.
class TaskSkillLordTirzhelActivation : public Blackbox::Tasks::Task, public virtual Interactive::Tasks::ITaskIAreaTriggerTask {
public:
    TaskSkillLordTirzhelActivation() = default;

    void SetINodeSkillable(Entities::INodeSkillable*) override {}
    void SetAreaTriggerTask(Entities::IAreaTrigger*) override {}
    Entities::NodeVexilLordTirzhel* GetLord() const { return lord; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilLordTirzhel* lord = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
