#pragma once

#include "tasks/interactive/TaskQuickMetalFloor.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

// Reshapes the quick-metal floor by noise: from one random offset every block reads a noise
// value at its place (inverted for all when fewer than half are above 0.5), which gives its
// height: 2 or 3 for strong values, a low wall of 0.7 for middling ones, 0 otherwise. A sunk block
// rises only when every cell under it is on the grid, walkable and free of units, objects and
// drones; a raised block always moves. The room shakes while the blocks move (6 s).
class TaskQuickMetalReconfigure : public TaskQuickMetalFloor {
public:
    static constexpr float DURATION = 6.0f;
    static constexpr float LOW_WALL = 0.7f;
    static constexpr float SHAKE = 0.3f;

    // A value from 0 to 1 at a point of the floor.
    using Noise = std::function<float(float x, float z)>;
    struct Move {
        Entities::QuickMetal* block = nullptr;
        float height = 0.0f;
    };

    // The noise read (the game's gradient noise by default).
    TaskQuickMetalReconfigure& SetNoise(Noise value);

    // The moves of a reconfiguration from the offset, in registry order, drawing the heights of
    // 2 or 3 from the shared generator; nothing is moved.
    std::vector<Move> Decide(int offset) const;
    // The height of a block whose noise value is v (a draw for 2 or 3).
    static float HeightFor(float value);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Noise noise;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
