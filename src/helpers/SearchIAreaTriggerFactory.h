#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class INode;
class Player;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Config {

// Queries about the zones that react when entered.
class SearchIAreaTriggerFactory {
public:
    using Triggers = std::vector<Dungeon::Entities::IAreaTrigger*>;

    // Every registered zone, in registry order, as a copy: a caller may register or remove
    // zones while it walks the list.
    static Triggers GetAll();
    // The zones that fire when the unit of that side enters the cell, in registry order: those
    // that may fire for the side, that its footprint anchored on the cell touches, leaving out
    // the zones that ignore a unit already on them when its current footprint touches them.
    // Empty for a null cell, unit or side.
    static Triggers GetAreaTriggers(Dungeon::Grids::GridNode* cell, Dungeon::Entities::INode* unit,
                                    const std::shared_ptr<Dungeon::Entities::Player>& side);
};

} // namespace Cindral::Config
