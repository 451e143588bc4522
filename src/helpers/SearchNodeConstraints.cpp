/*
 * Answers whether a node is registered and whether an entity fits on a destination cell. The
 * placement check takes the footprint the entity would have there and tests it against the grid's
 * edge, then the cells closed by barriers and walls, then the flying platforms, returning at the
 * first refusal. It reads the registries afresh on each call and keeps nothing between calls.
 */
#include "helpers/SearchNodeConstraints.h"

#include "entities/FlyingPlatform.h"
#include "entities/INode.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "helpers/Search.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "helpers/SearchNodeBarrierFactory.h"
#include "helpers/SearchNodeBarrierWallFactory.h"

#include <algorithm>
#include <vector>

namespace Cindral::Config {

bool SearchNodeConstraints::IsAvailable(Dungeon::Entities::Node* node) { return node && Search::Nodes.Contains(node); }

namespace {

using Dungeon::Grids::GridNode;

// Compares addresses only, so null is a valid thing to look for.
bool Holds(const std::vector<GridNode*>& cells, const GridNode* cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

bool SearchNodeConstraints::CanGoOnGridNode(const Dungeon::Entities::INode* entity, GridNode* destination)
{
    if (!entity || !destination) return false;
    const std::vector<GridNode*> footprint = entity->GetGridNodes(destination);
    // A null entry is a footprint cell outside the grid; a single one refuses the whole placement.
    if (footprint.empty() || Holds(footprint, nullptr)) return false;

    for (GridNode* cell : footprint) {
        for (Dungeon::Entities::NodeBarrier* barrier : SearchNodeBarrierFactory::GetAll()) {
            // A barrier without a record closes nothing. The isEnable flag is not read here: the
            // record's list alone decides.
            const auto data = barrier ? barrier->GetNodeBarrierData() : nullptr;
            if (data && Holds(data->GetUnwalkableNodes(), cell)) return false;
        }
        for (Dungeon::Entities::NodeBarrierWall* wall : SearchNodeBarrierWallFactory::GetAll()) {
            const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
            if (data && Holds(data->GetUnwalkableNodes(), cell)) return false;
        }
    }

    // A one-cell unit cannot be half on a platform, so only larger ones are tested.
    if (entity->GetSize() > 1) {
        for (Dungeon::Entities::FlyingPlatform* platform : SearchFlyingPlatformFactory::GetAll()) {
            if (!platform) continue;
            const std::vector<GridNode*> carried = platform->GetGridNodes();
            const bool touches = std::any_of(footprint.begin(), footprint.end(),
                                             [&](const GridNode* cell) { return Holds(carried, cell); });
            if (!touches) continue;
            // The first platform touched settles the answer: with four footprint cells, three
            // carried means false and four means true, and later platforms are not looked at.
            return std::all_of(footprint.begin(), footprint.end(),
                               [&](const GridNode* cell) { return Holds(carried, cell); });
        }
    }
    return true;
}

} // namespace Cindral::Config
