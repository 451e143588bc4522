#pragma once

#include "platform/pathfinding/PathModifier.h"

namespace Cindral::Dungeon::Grids {

// Thins a path built from grid cells: each point links straight to the farthest later point
// it sees.
class FastDestinationModifier : public Brasswick::Engine::PathModifier {
public:
    int Order() const override { return 15; }
    void Apply(Brasswick::Engine::Path& path) override;
};

} // namespace Cindral::Dungeon::Grids
