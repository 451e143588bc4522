#pragma once

#include "saves/ISavedInjectable.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Interactive {
class AreaSpawnInfo;
}

namespace Cindral::Dungeon::Entities {

// A spawn zone's saved state: the world cell positions it covered when it was set up, where it
// stood then, and whether it takes reinforcements. The cells it covers now (rebuilt whenever the
// zone moves) and what is drawn of it are the live record's, handed to a restored one.
class AreaSpawnData : public Saves::ISavedInjectable {
public:
    AreaSpawnData();
    ~AreaSpawnData() override;

    std::shared_ptr<Interactive::AreaSpawnInfo> info;
    std::vector<glm::vec3> gridNodeCoordinates;
    std::vector<Grids::GridNode*> gridNodes;
    glm::vec3 basePosition{0.0f};
    bool forReinforcement = false;

    // Takes the placement's settings and its world position as the base position; the cell
    // list and the info start empty.
    void Setup(bool forReinforcement, std::vector<glm::vec3> gridNodeCoordinates, const glm::vec3& basePosition);
    // Nothing to do: the cells are taken by the zone's refresh.
    void Init() {}

    // Both spawn-zone records: the restored one takes the live cells and info.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
