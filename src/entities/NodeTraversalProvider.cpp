/*
 * Decides whether a unit may enter a graph node by walking its footprint over the battle grid's
 * cell links, then asking the platform's rule about the root. Initialize binds the unit, and
 * CanTraverse fetches it again through GetNodeMovable on each query, so a destroyed unit is
 * treated as having one cell.
 */
#include "entities/NodeTraversalProvider.h"

#include "entities/INodeMovable.h"
#include "grid/Grid.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Entities {

void NodeTraversalProvider::Initialize(INodeMovable* value)
{
    nodeMovable = value;
    auto* component = dynamic_cast<Brasswick::Engine::Component*>(value);
    nodeMovableComponent = component;
    nodeMovableIsComponent = component != nullptr;
}

INodeMovable* NodeTraversalProvider::GetNodeMovable() const
{
    // A component unit can be destroyed while the raw pointer still holds its old address, so the
    // tracked reference is tested first.
    if (nodeMovableIsComponent && !nodeMovableComponent) return nullptr;
    return nodeMovable;
}

bool NodeTraversalProvider::CanTraverse(const Brasswick::Engine::Path& path,
                                        const Brasswick::Engine::GridGraphNode& node) const
{
    INodeMovable* unit = GetNodeMovable();
    const int size = unit ? unit->GetSize() : 1;
    // A size above 1 can only come from a unit, so the pointer is not null past this line.
    if (size <= 1 || !node.Graph()) return DefaultCanTraverse(path, node);

    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    Grids::Grid* grid = manager ? manager->GetGrid(unit->GetGrid()) : nullptr;
    if (!grid) {
        // Outside a battle's grids the footprint cannot be walked: the platform decides alone.
        if (!warnedWithoutGrid) {
            Brasswick::Engine::Log::Warning(std::string("NodeTraversalProvider: no battle grid for ") +
                                            (manager ? "the unit's grid kind" : "want of a grid manager") +
                                            ", the platform's rule applies");
            warnedWithoutGrid = true;
        }
        return DefaultCanTraverse(path, node);
    }
    // Rearms the warning: losing the grid again later logs once more.
    warnedWithoutGrid = false;
    Grids::GridNode* rowStart = grid->GetNode(node);
    if (!rowStart) return false;
    // For size 2 this checks the cell right of the root, then the one above the root, then that
    // one's right neighbour. The root itself is left to the platform's rule at the end.
    for (int row = 0; row < size; ++row) {
        if (row > 0) {
            rowStart = rowStart->GetNode(Grids::GridConfigSquare::top);
            if (!rowStart || !rowStart->Walkable()) return false;
        }
        Grids::GridNode* cell = rowStart;
        for (int step = 1; step < size; ++step) {
            cell = cell->GetNode(Grids::GridConfigSquare::right);
            if (!cell || !cell->Walkable()) return false;
        }
    }
    return DefaultCanTraverse(path, node);
}

std::uint32_t NodeTraversalProvider::GetTraversalCost(const Brasswick::Engine::Path& path,
                                                      const Brasswick::Engine::GridGraphNode& node) const
{
    return DefaultTraversalCost(path, node);
}

} // namespace Cindral::Dungeon::Entities
