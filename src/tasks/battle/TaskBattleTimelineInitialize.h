#pragma once

#include "blackbox/TaskItem.h"

namespace Brasswick::Engine {
class PlayableDirector;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Readies a room's opening cinematic before the battle is set up: everything initialisable under
// the director's object (inactive children included) is initialised, within the same frame.
// Without a director it does nothing.
class TaskBattleTimelineInitialize : public Blackbox::Tasks::TaskItem<Brasswick::Engine::PlayableDirector*> {
public:
    explicit TaskBattleTimelineInitialize(Brasswick::Engine::PlayableDirector* director) : TaskItem(director) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
