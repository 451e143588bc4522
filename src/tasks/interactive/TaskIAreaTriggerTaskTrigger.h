#pragma once

#include "blackbox/TaskItem.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// The content task that does nothing: it keeps the zone as its subject and the unit that set it
// off, and ends at once.
class TaskIAreaTriggerTaskTrigger : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*>,
                                    public virtual ITaskIAreaTriggerTask {
public:
    void SetAreaTriggerTask(Entities::IAreaTrigger* value) override { item = value; }
    void SetINodeSkillable(Entities::INodeSkillable* value) override { nodeSkillable = value; }

    Entities::IAreaTrigger* GetAreaTrigger() const { return item; }
    Entities::INodeSkillable* GetNodeSkillable() const { return nodeSkillable; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeSkillable* nodeSkillable = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
