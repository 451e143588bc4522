#pragma once

#include "saves/ISavedInjectable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// What every platform's saved record holds: its logical position (where it stands for the
// rules, whatever its model shows), and at run time the cells it covers.
class PlatformData : public Saves::ISavedInjectable {
public:
    glm::vec3 Position{0.0f};
    // Run time: rebuilt from the platform's coordinates, never saved.
    std::vector<Grids::GridNode*> gridNodes;

    // The loaded record keeps the cells of the record it replaces.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
