/*
 * Plain storage for two swarm units and a path: the constructor records its arguments unchecked,
 * and a default-constructed one has a null path.
 */
#include "ai/MiteDestination.h"

#include "entities/NodeMites.h"
#include "grid/GridPath.h"

#include <utility>

namespace Cindral::Dungeon::AI {

MiteDestination::MiteDestination() = default;

MiteDestination::MiteDestination(Entities::NodeMites* nodeMite, Entities::NodeMites* nodeMiteClosest,
                                 std::shared_ptr<Grids::GridPath> gridPath)
    : nodeMite(nodeMite), nodeMiteClosest(nodeMiteClosest), gridPath(std::move(gridPath))
{
}

MiteDestination::~MiteDestination() = default;

} // namespace Cindral::Dungeon::AI
