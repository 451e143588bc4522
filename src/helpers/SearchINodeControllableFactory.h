#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeSkillable;
class NodeForgewright;
class Player;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
}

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
};

} // namespace Cindral::Config
