#pragma once

#include "platform/pathfinding/PathModifier.h"

namespace Cindral::Dungeon::Grids {

// Thins a path built from grid cells from its destination backwards: each kept point links
// straight to the farthest point it sees before the first blocked one. The start and the
// point after it always stay.
class SimplifierModifier : public Brasswick::Engine::PathModifier {
public:
    int Order() const override { return 1; }
    void Apply(Brasswick::Engine::Path& path) override;
};

} // namespace Cindral::Dungeon::Grids
