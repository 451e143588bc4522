/*
 * Picks the flooded cell that lies farthest from the unit and records a single entry with a path
 * toward it; no chance is involved. GetTargetActions then adds move plans rather than plans on a
 * target.
 */
#include "ai/GetRandomTargetsInRangeWithMoveNone.h"

#include "entities/INodeSkillable.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

namespace {
// How far the flood looks, in walked world units.
constexpr float kFarthestFloodDistance = 40.0f;
} // namespace

Brasswick::Engine::Routine GetRandomTargetsInRangeWithMoveNone::GetSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const Grids::GridNode* root = unit ? unit->GetGridNode() : nullptr;
    const auto flood = root ? UnitFlood(kFarthestFloodDistance, false) : nullptr;
    if (!flood) co_return;
    const Flood* chosen = nullptr;
    // Starts below zero so that the unit's own cell, at distance 0, can still be chosen when
    // nothing else was reached.
    float best = -1.0f;
    for (const Flood* data : flood->GetNodesData()) {
        // This is the straight line, not the walked length: a cell 3 units away behind a long
        // detour loses to one 5 units away in the open.
        const float distance = glm::distance(data->node->Position(), root->Position());
        if (distance > best) {
            best = distance;
            chosen = data;
        }
    }
    if (!chosen) co_return;
    auto entry = flood->GetNodeData(chosen->node);
    SearchInfo& info = searchInfos.emplace_back(entry, entry);
    info.path = PathTo(*CutBackFromParent(*chosen));
}

void GetRandomTargetsInRangeWithMoveNone::GetTargetActions()
{
    AddMovePlans();
}

} // namespace Cindral::Dungeon::AI
