#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// While the awakening gauge is active, removes the modifier of each alarm level above the gauge's
// level and activates a random modifier for each level reached that has none. Here: it notes
// the call; the modifiers come with the dungeon modifiers work.
class TaskDungeonModifierRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
