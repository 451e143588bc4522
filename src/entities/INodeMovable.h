#pragma once

#include "entities/INode.h"
#include "grid/GridManager.h"

namespace Brasswick::Engine {
class Seeker;
}

namespace Cindral::Dungeon::Entities {

class NodeTraversalProvider;

// An entity that walks on a grid.
class INodeMovable : public virtual INode {
public:
    virtual Grids::GridManager::GRID GetGrid() const = 0;
    // Its path-request component.
    virtual Brasswick::Engine::Seeker* GetSeeker() const = 0;
    // The traversal rule its path requests use.
    virtual NodeTraversalProvider* GetTraversalProvider() const = 0;
};

} // namespace Cindral::Dungeon::Entities
