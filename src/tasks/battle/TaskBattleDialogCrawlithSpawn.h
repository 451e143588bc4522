#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The spoken line of the construct as it lays its first swarm. In its least form: it notes the
// call ("TaskBattleDialogCrawlithSpawn <unit>") and shows nothing. Runs at once.
class TaskBattleDialogCrawlithSpawn : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskBattleDialogCrawlithSpawn(Entities::INodeSkillable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
