#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Takes a modifier's buffs away from the enemy side, in list order; the list of modifiers in
// force is left to the refresh that runs this. Nothing while the mission does not use the gauge.
class TaskDungeonModifierRemove : public Blackbox::Tasks::TaskItem<std::shared_ptr<DungeonModifier>>,
                                  public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskDungeonModifierRemove(std::shared_ptr<DungeonModifier> modifier);
    ~TaskDungeonModifierRemove() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
