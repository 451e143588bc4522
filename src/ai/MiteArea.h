#pragma once

#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}
namespace Cindral::Dungeon::Grids {
class BFSGridNode;
class GridNode;
}

namespace Cindral::Dungeon::AI {

// The cells a swarm unit's flood reaches.
class MiteArea {
public:
    MiteArea();
    MiteArea(std::shared_ptr<Grids::BFSGridNode> bfsGridNode, Entities::NodeMites* nodeMite);
    ~MiteArea();

    // A new list of the listed cells the flood reached, in the list's order: a cell listed
    // twice is there twice. Empty without a flood.
    std::vector<Grids::GridNode*> GetIntersect(const std::vector<Grids::GridNode*>& gridNodes) const;

    std::shared_ptr<Grids::BFSGridNode> bfsGridNode;
    Brasswick::Engine::ObjectRef<Entities::NodeMites> nodeMite;
};

} // namespace Cindral::Dungeon::AI
