/*
 * Reads a plan's target and move destination, turning a missing link into null or an empty
 * optional so that callers test one result.
 */
#include "ai/PlanParts.h"

#include "entities/INodeDestroyable.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

namespace Cindral::Dungeon::AI {

Entities::INodeDestroyable* PlanParts::Target(const Grids::TargetAction& plan)
{
    const auto info = plan.TargetDestroyableInfo();
    return info ? info->GetTarget() : nullptr;
}

// Converts the destroyable pointer to its INode base; null stays null.
Entities::INode* PlanParts::TargetNode(const Grids::TargetAction& plan)
{
    return Target(plan);
}

Grids::GridNode* PlanParts::Destination(const Grids::TargetAction& plan)
{
    const auto& destination = plan.Destination();
    return destination ? destination->node : nullptr;
}

// Empty, not a zero vector, so a plan without a move is not mistaken for one ending at the origin.
std::optional<glm::vec3> PlanParts::DestinationPosition(const Grids::TargetAction& plan)
{
    const Grids::GridNode* cell = Destination(plan);
    if (!cell) return std::nullopt;
    return cell->GetPosition();
}

} // namespace Cindral::Dungeon::AI
