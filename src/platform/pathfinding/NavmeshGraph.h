#pragma once

namespace Brasswick::Engine {

// Navigation-mesh graphs are not built: the game only lays grids. The kind exists so that a
// graph lookup by kind can be written; Pathfinder never holds one, so every lookup of this
// kind answers none.
class NavmeshGraph {
public:
    float CharacterRadius() const { return characterRadius; }

private:
    float characterRadius = 0.5f;
};

} // namespace Brasswick::Engine
