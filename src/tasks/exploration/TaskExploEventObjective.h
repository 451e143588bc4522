#pragma once

#include "tasks/exploration/ITaskExploSetupEventObjective.h"
#include "tasks/exploration/TaskExploObjective.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
class Objective;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places an objective's events in the rooms of a freshly generated map.
class ObjectiveEventPlacement {
public:
    // Events held to a narrow band of distances first (by the width of their range, 1 for an
    // unconstrained one; equal widths keep their order). Each goes to the first room that takes
    // it over its candidate distances from the start and the rooms at each, both shuffled from
    // the mission's random source. False at the first event no room takes: those after it are
    // never offered.
    static bool Place(Map* map, const std::vector<std::shared_ptr<DungeonEvent>>& events,
                      const std::shared_ptr<Objective>& objective);
};

// An objective task that places its events when the map is generated; `fail` tells the
// generation to start over. Its own routine ends at once.
template <class T>
class TaskExploEventObjective : public TaskExploObjective<T>, public virtual ITaskExploSetupEventObjective {
public:
    using TaskExploObjective<T>::TaskExploObjective;

    void SetMap(Map* value) override { map = value; }
    void SetMission(std::shared_ptr<Hub::Mission> value) override { mission = std::move(value); }
    bool Fail() const override { return fail; }

    // Places the events; sets `fail` when one finds no room (a success leaves it as it was).
    Brasswick::Engine::Routine AddEvents(std::vector<std::shared_ptr<DungeonEvent>> events)
    {
        if (!ObjectiveEventPlacement::Place(map, events, this->objective)) fail = true;
        co_return;
    }

protected:
    std::shared_ptr<Hub::Mission> mission;
    Map* map = nullptr;
    bool fail = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
