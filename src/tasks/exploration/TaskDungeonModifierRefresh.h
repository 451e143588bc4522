#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// While the awakening gauge is active, brings the modifiers in force into line with the levels
// reached: from level 1 up, a reached level without a modifier draws one from the mission
// registry's configuration and puts it in force, a level no longer reached has its modifier's
// buffs taken away; then the entries above the current level are dropped. A level that cannot
// draw (no configuration, an empty list) stops the walk, with an error, so entry i stays the
// modifier of level i + 1.
class TaskDungeonModifierRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
