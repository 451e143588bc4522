#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Puts a modifier in force for an alarm level and gives its buffs to the enemy side, in list
// order; nothing while the mission does not use the gauge.
class TaskDungeonModifierActivate : public Blackbox::Tasks::TaskItem<std::shared_ptr<DungeonModifier>>,
                                    public Blackbox::Tasks::ITaskInstant {
public:
    TaskDungeonModifierActivate(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level);
    ~TaskDungeonModifierActivate() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    AWAKE_LEVEL level;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
