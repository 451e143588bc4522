#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeHacker;
class INodeTacticalPointCollectable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Config {

// The holders of tactical points: every one, the ones that can give points now, the props
// among them, and those a collector reaches.
class SearchINodeTacticalPointCollectableFactory {
public:
    using Collectables = std::vector<Dungeon::Entities::INodeTacticalPointCollectable*>;

    // A new list copied from the registry.
    static Collectables GetAll();
    // Those of GetAll, in its order, that are active and can be collected now.
    static Collectables GetAllCollectable();
    // Those the collector's own rule reaches from `origin` (from the collector when null) and
    // that can be collected, in the search's order; empty when the collector cannot collect
    // (reached its cap included) or is null.
    static Collectables GetAllCollectable(Dungeon::Entities::INodeHacker* collector, Dungeon::Grids::GridNode* origin);
    // Active props, and props switched off.
    static Collectables GetAllProps();
    static Collectables GetAllDeactiveProps();
};

} // namespace Cindral::Config
