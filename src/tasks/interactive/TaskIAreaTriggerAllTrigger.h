#pragma once

#include "tasks/interactive/ITaskIAreaTrigger.h"
#include "tasks/interactive/TaskTriggerable.h"

namespace Cindral::Dungeon::Entities {
class AreaTriggerAll;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// What a trigger-all zone does when a unit walks in: its objects that can execute are executed
// together (the trigger-all's two passes), then its content task, reset and told the zone and the unit, runs
// to its end (the same task object every time), and the camera returns to the unit.
class TaskIAreaTriggerAllTrigger : public TaskTriggerable<Entities::AreaTriggerAll*>, public virtual ITaskIAreaTrigger {
public:
    explicit TaskIAreaTriggerAllTrigger(Entities::AreaTriggerAll* zone) : TaskTriggerable(zone) {}

    void SetINodeSkillable(Entities::INodeSkillable* value) override { nodeSkillable = value; }
    Entities::INodeSkillable* GetNodeSkillable() const { return nodeSkillable; }

    Brasswick::Engine::Routine Trigger() override;

private:
    Entities::INodeSkillable* nodeSkillable = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
