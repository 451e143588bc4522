#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeSkillable;
class INodeTacticalPointCollectable;
class NodeForgewright;
class Player;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
class GridPath;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Config {

// The everyday list queries about units: who of a side still stands, who the enemies are,
// where the commanders are. Each runs one registry query and returns a new list in registry
// order. The player's side is the side of the mission's player-faction side node; without one
// its queries give nothing (see SearchPlayerSide).
class SearchINodeControllableFactory {
public:
    using INodeControllable = Dungeon::Entities::INodeControllable;
    using Player = Dungeon::Entities::Player;
    using Units = std::vector<INodeControllable*>;

    // Alive and active, of every side.
    static Units GetAllActiveAlive();
    // Alive and active, of that side only (its own set).
    static Units GetAllActiveAlive(const std::shared_ptr<Player>& side);
    static Units GetAllAllyActiveAlive(const std::shared_ptr<Player>& side);
    // Alive and active, of the sides hostile to it.
    static Units GetAllEnemyActiveAlive(const std::shared_ptr<Player>& side);
    // Active, dead ones included.
    static Units GetAllActive();
    // The player's commanders (exact class) that are alive and active.
    static std::vector<Dungeon::Entities::NodeForgewright*> GetAllForgewrightsActiveAlive();
    // The player's commanders, knocked out and inactive ones included.
    static std::vector<Dungeon::Entities::NodeForgewright*> GetAllForgewrights();
    // The units of that side the AI may still play this turn.
    static Units GetAllAiCanPlay(const std::shared_ptr<Player>& side);
    // The first live, active enemy of `side` whose footprint covers the cell, or null.
    static INodeControllable* GetEnemyOnGridNode(const Dungeon::Grids::GridNode* gridNode,
                                                 const std::shared_ptr<Player>& side);
    // The live, active enemies that touch the outline the source would have at `origin` (its own
    // cell when null), each once, in registry order. Empty for a source with no enabled ranged
    // attack: a melee fighter is never held in melee.
    static Units GetMeleeAggro(Dungeon::Entities::INodeSkillable* source, Dungeon::Grids::GridNode* origin);

    // Contact along a path. Lists keyed by a path cell keep the path's order.
    template <class T> using ByCell = std::vector<std::pair<Dungeon::Grids::GridNode*, std::vector<T*>>>;
    using Collectables = std::vector<Dungeon::Entities::INodeTacticalPointCollectable*>;

    // The live, active, armed enemies of the targeted unit, each once per enabled opportunity
    // skill it has not used yet, in registry order.
    static Units GetAllEnemyCanOpportunity(INodeControllable* targeted);
    // Per enabled opportunity skill of those enemies, the search by the skill's default rule
    // when it finds the targeted unit.
    static std::vector<std::shared_ptr<Dungeon::Grids::TargetDestroyableSearch>>
    GetAllEnemyCanOpportunityCanTarget(INodeControllable* targeted);
    // Who strikes the source on its way: each enemy once, at the first cell but the destination
    // where the source's footprint there meets the enemy's outline. Nothing for a source that
    // cannot receive such strikes.
    static ByCell<INodeControllable> GetOpportunityGridNodesWithAttackers(INodeControllable* source,
                                                                          const Dungeon::Grids::GridPath* path);
    // For a commander, the collectables whose outline holds a path cell (the destination
    // included), each at its first such cell.
    static ByCell<Dungeon::Entities::INodeTacticalPointCollectable>
    GetGridNodesWithCollectables(INodeControllable* source, const Dungeon::Grids::GridPath* path);
    // For a commander, the collectables whose outline holds its current cell.
    static Collectables GetNodeCollectables(INodeControllable* source);
    // The walkable cells within 4 of each living commander, the cells of the side's units in
    // reach included (the caller filters them); a commander's own cell is not returned.
    static std::unordered_set<Dungeon::Grids::GridNode*> GetReinforcementNodesAroundForgewrights();
};

} // namespace Cindral::Config
