#pragma once

#include <unordered_set>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Config {

// Predicates on units: activity, life, kind, turn state and drones. They read the unit only
// through its capabilities and have no side effects.
class SearchINodeControllableConstraints {
public:
    using INodeControllable = Dungeon::Entities::INodeControllable;

    // Some live, active unit of any side covers the cell.
    static bool HasINodeControllable(const Dungeon::Grids::GridNode* cell);

    static bool Active(INodeControllable* unit);
    // Not dead (life first), then active.
    static bool ActiveAlive(INodeControllable* unit);
    // Exactly the commander's class; the rival sect's commander is a class of its own.
    static bool IsForgewright(INodeControllable* unit);
    static bool AiActivated(INodeControllable* unit);
    static bool HasEndTurn(INodeControllable* unit);
    // Whether the unit may still act this turn, in this order: it can act or move (the move's
    // use check included), it is not dead, not knocked down, active, and has not ended its turn.
    static bool CanPlay(INodeControllable* unit);
    // One of its items launches a drone.
    static bool HasOrbdrone(INodeControllable* unit);

    // The data-net ranges, computed afresh from the unit's collectors (SearchAllFactory): the
    // main one joins them all, drones included; the weak one leaves out the drones (exactly
    // the drone class), so a unit that collects nothing itself has an empty weak range.
    static std::unordered_set<Dungeon::Grids::GridNode*> GetMainLumivellRange(INodeControllable* unit);
    static std::unordered_set<Dungeon::Grids::GridNode*> GetWeakLumivellRange(INodeControllable* unit);
};

} // namespace Cindral::Config
