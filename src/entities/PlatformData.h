#pragma once

#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"

#include <glm/vec3.hpp>

#include <set>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class Node;

// What every platform's saved record holds: its logical position (where it stands for the
// rules, whatever its model shows), the offset of its bounds' centre, the cells it covered when
// placed, its execution settings and the identities of what it carries; at run time the cells
// it covers.
class PlatformData : public Saves::ISavedInjectable {
public:
    glm::vec3 Position{0.0f};
    // The centre of the bounds meshes, from the platform; the camera follows the platform
    // plus this offset.
    glm::vec3 relativeBoundsCentroidPosition{0.0f};
    // World cell positions under the bounds meshes when the platform was prepared.
    std::vector<glm::vec3> gridNodeCoordinates;
    // The full turns at which it acts by itself, and whether it acts when the squad enters the
    // room.
    std::vector<int> autoExecuteAtFullTurns;
    bool autoExecuteWhenEnterRoom = false;
    // The GUIDs of the nodes it carries.
    std::set<Brasswick::Engine::Guid> nodesGuid;
    // Run time: rebuilt from the coordinates, never saved.
    std::vector<Grids::GridNode*> gridNodes;

    // The placement's settings; no cells and nothing carried yet.
    void Setup(std::vector<int> fullTurns, bool whenEnterRoom);

    // A node without an identity cannot be found again and is refused (false).
    bool Add(Node* node);
    void Remove(Node* node);
    // The live node of each carried GUID, in the set's order; GUIDs of nodes gone are skipped.
    std::vector<Node*> GetNodes() const;

    // The loaded record keeps the cells of the record it replaces, then the kind's own hook.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    virtual void InjectKind(PlatformData& /*old*/) {}
};

} // namespace Cindral::Dungeon::Entities
