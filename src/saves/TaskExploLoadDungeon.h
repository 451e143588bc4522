#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Saves {

class SaveDataDungeon;
class SavedNodeDungeonEvent;

// Rebuilds the exploration map from the saved map record: the rooms (each taking its saved
// record object itself, so the next save writes it again), the roads, doors and start room,
// the events standing in the rooms and on their doors with their saved data (the event in
// progress found again by identity), the victory actions and the floor.
class TaskExploLoadDungeon : public Dungeon::Blackbox::Tasks::Task, public virtual Dungeon::Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine Execute1();
    Brasswick::Engine::Routine Execute2();
    Brasswick::Engine::Routine Execute3();
    template <class TNode>
    Brasswick::Engine::Routine RestoreEvents(const std::vector<std::shared_ptr<SavedNodeDungeonEvent>>& events);

    std::shared_ptr<SaveDataDungeon> record;
};

} // namespace Cindral::Saves
