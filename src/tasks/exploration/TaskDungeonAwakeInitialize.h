#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives the mission's awakening gauge its start value while the mission uses it: in a normal
// run the campaign's current deployment's gauge becomes the mission's (one object for both)
// and its value is set again; a room test starts at its component's awakeLevel, a dungeon test
// at its template's. Then the modifiers are brought into line and the level slots refresh.
class TaskDungeonAwakeInitialize : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
