#pragma once

#include "tasks/interactive/TaskQuickMetalFloor.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

// Walls the player's units in: the sunk blocks around each of them (the eight neighbours, the
// units in shuffled order) rise to a low wall of 0.7, and every other raised block sinks, all in
// 2 s. A neighbour block is skipped when a cell under it is taken, or off the grid, or blocked
// while the block is sunk. A block next to two units is listed, and moved, once per neighbour.
class TaskQuickMetalWall : public TaskQuickMetalFloor {
public:
    static constexpr float DURATION = 2.0f;
    static constexpr float WALL = 0.7f;

    // The blocks around the player's units, in order, one entry per neighbour (the units
    // shuffled with the shared generator); nothing is moved.
    static std::vector<Entities::QuickMetal*> Decide();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
