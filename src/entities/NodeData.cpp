/*
 * Works out which grid cells a node covers from its root cell and size, carries the run-time links
 * over to a loaded record, and saves the node's place.
 */
#include "entities/NodeData.h"

#include "entities/Node.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Entities {

std::vector<Grids::GridNode*> NodeData::GetGridNodes() const
{
    return GetGridNodes(rootGridNode);
}

std::vector<Grids::GridNode*> NodeData::GetGridNodes(Grids::GridNode* baseGridNode) const
{
    if (!node || !baseGridNode) return {};
    const int size = node->size;
    if (size == 1) return {baseGridNode};
    Grids::Grid* grid = baseGridNode->GetGrid();
    // A size below 1 has to leave here: a negative one would turn into a huge unsigned number in
    // the reserve below.
    if (!grid || size < 1) return {};
    std::vector<Grids::GridNode*> cells;
    cells.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            // Size 2 on root (3, 5) gives (3, 5), (3, 6), (4, 5), (4, 6). Null cells are kept, so
            // the list has size times size entries.
            cells.push_back(grid->GetNode(baseGridNode->x + x, baseGridNode->z + z));
        }
    }
    return cells;
}

void NodeData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeData*>(old);
    auto* newData = dynamic_cast<NodeData*>(loaded);
    if (!oldData || !newData) return;
    newData->node = oldData->node;
    newData->rootGridNode = oldData->rootGridNode;
}

void NodeData::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Finite(archive, "position", position);
    Saves::SaveChecks::Finite(archive, "localEulerRotation", localEulerRotation);
}

} // namespace Cindral::Dungeon::Entities
