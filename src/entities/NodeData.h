#pragma once

#include "saves/ISavedInjectable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class Node;

// The saved record of a node's place. Only `position` and `localEulerRotation` are saved; the
// owner and root cell are run-time links a loaded record takes over in Inject.
class NodeData : public Saves::ISavedInjectable {
public:
    // The owning component; not saved.
    Node* node = nullptr;
    // World position of the entity.
    glm::vec3 position{0.0f};
    // Root cell of the footprint in the current battle grid; not saved.
    Grids::GridNode* rootGridNode = nullptr;
    // Local rotation of the pivot in degrees, written when the mission is saved.
    glm::vec3 localEulerRotation{0.0f};

    void Initialize(Node* owner) { node = owner; }
    Grids::GridNode* GetGridNode() const { return rootGridNode; }
    void SetGridNode(Grids::GridNode* gridNode) { rootGridNode = gridNode; }
    glm::vec3 GetPosition() const { return position; }
    void SetPosition(const glm::vec3& value) { position = value; }

    std::vector<Grids::GridNode*> GetGridNodes() const;
    // The footprint with `baseGridNode` as root: nothing without an owner or base cell; the base
    // cell alone for a 1-cell owner, whatever its grid; else nothing when the base is on no grid,
    // otherwise for x then z from 0 to size - 1 the grid's cell (null past the grid's edge).
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* baseGridNode) const;

    // When both are NodeData: this record takes the old one's owner and root cell and keeps its
    // own saved values. Records of another kind change nothing.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
