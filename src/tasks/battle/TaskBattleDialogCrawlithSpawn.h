#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The eight-legged construct's introduction as it lays its first swarm. Plays its one introduction
// (once per campaign), then, when it played, takes the camera back to the tactical view. Runs at
// once.
class TaskBattleDialogCrawlithSpawn : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskBattleDialogCrawlithSpawn(Entities::INodeSkillable* unit) : TaskItem(unit) {}
    Entities::INodeSkillable* GetUnit() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool hasDialog = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
