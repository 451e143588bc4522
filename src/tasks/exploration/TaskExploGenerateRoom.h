#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Lays every room of the map (its battle room, template and type from its event when the
// event constrains them, else a first-template fight room) and initialises its objects, then
// routes every road, then makes every room's doors. At the first road that cannot be routed it
// stops, with the roads after it unrouted and no doors made: Failed then tells.
class TaskExploGenerateRoom : public Blackbox::Tasks::Task {
public:
    explicit TaskExploGenerateRoom(Map* map) : map(map) {}

    bool Failed() const { return fail; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Map* map = nullptr;
    bool fail = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
