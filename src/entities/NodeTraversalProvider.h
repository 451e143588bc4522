#pragma once

#include "platform/pathfinding/ITraversalProvider.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {

class INodeMovable;

// The traversal rule of a unit's path requests: a unit wider than one cell enters a graph node
// only when its whole footprint fits there. The node is the footprint's root (its bottom-left
// cell); the rest of the footprint lies to the right (+x) and to the top (+z).
class NodeTraversalProvider : public Brasswick::Engine::Component, public Brasswick::Engine::ITraversalProvider {
public:
    void Initialize(INodeMovable* nodeMovable);
    // The unit it serves; null before Initialize and once that unit is destroyed.
    INodeMovable* GetNodeMovable() const;

    // The platform's rule for a 1-cell unit, a node of no grid graph or no unit. For a wider
    // unit, every other cell of the footprint, reached through the cells' links, must exist and
    // be walkable, and then the root passes the platform's rule. Without a grid manager or a
    // grid of the unit's kind the platform's rule answers alone, with one warning until a grid
    // is found again. A node the unit's grid does not wrap (another graph) is refused: there
    // the footprint cannot be shown to fit.
    bool CanTraverse(const Brasswick::Engine::Path& path, const Brasswick::Engine::GridGraphNode& node) const override;
    // The platform's cost, unchanged.
    std::uint32_t GetTraversalCost(const Brasswick::Engine::Path& path,
                                   const Brasswick::Engine::GridGraphNode& node) const override;

private:
    INodeMovable* nodeMovable = nullptr;
    // Set when the unit is a scene component: it may be destroyed before this rule is.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> nodeMovableComponent;
    bool nodeMovableIsComponent = false;
    mutable bool warnedWithoutGrid = false;
};

} // namespace Cindral::Dungeon::Entities
