#pragma once

#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}
namespace Cindral::Dungeon::Grids {
class GridPath;
}

namespace Cindral::Dungeon::AI {

// Where a swarm unit could go: the swarm, the swarm closest to it and the path there.
class MiteDestination {
public:
    MiteDestination();
    MiteDestination(Entities::NodeMites* nodeMite, Entities::NodeMites* nodeMiteClosest,
                    std::shared_ptr<Grids::GridPath> gridPath);
    ~MiteDestination();

    Brasswick::Engine::ObjectRef<Entities::NodeMites> nodeMite;
    Brasswick::Engine::ObjectRef<Entities::NodeMites> nodeMiteClosest;
    std::shared_ptr<Grids::GridPath> gridPath;
};

} // namespace Cindral::Dungeon::AI
