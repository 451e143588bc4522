#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class NodeVexilLordAshbarad;
class NodeVexilLordMorkhal;
class NodeVexilLordQuthran;
class NodeVexilLordSethnar;
class NodeVexilLordTirzhel;
class NodeVexilLordVelkhor;
class NodeVexilOrrivax;
class Player;
}

namespace Cindral::Config {

// The list queries about what can be destroyed: who can be targeted or revived, which enemies
// remain, where a boss is. Each runs one registry query and returns a new list in registry
// order; the lookups of one kind take the first match.
class SearchINodeDestroyableFactory {
public:
    using INodeDestroyable = Dungeon::Entities::INodeDestroyable;
    using Player = Dungeon::Entities::Player;
    using Destroyables = std::vector<INodeDestroyable*>;

    // A copy of the whole container.
    static Destroyables GetAll();
    // Destroyable now and active.
    static Destroyables GetAllActive();
    // Alive, destroyable now and active.
    static Destroyables GetAllActiveAlive();
    // Alive and active, of that side only (its own set).
    static Destroyables GetAllActiveAlive(const std::shared_ptr<Player>& side);
    static Destroyables GetAllTargetable();
    // Dead, and can be revived.
    static Destroyables GetAllReviveable();
    // Alive and active, of the sides hostile to `side` (or to the entity's side).
    static Destroyables GetAllEnemyActiveAlive(const std::shared_ptr<Player>& side);
    static Destroyables GetAllEnemyActiveAlive(INodeDestroyable* entity);
    // Active, of the hostile sides, dead ones included.
    static Destroyables GetAllEnemyActive(const std::shared_ptr<Player>& side);
    // Whether a live, active enemy lord (the lord class itself) is in play.
    static bool HasVexilLord();
    // How many of the star-god boss's static, and moving, fireballs are alive and active.
    static int GetNbOrrivaxFireballStatic();
    static int GetNbOrrivaxFireballMoveable();
    // The named lord, only while alive and active; else null.
    static Dungeon::Entities::NodeVexilLordSethnar* GetNodeLordSethnar();
    static Dungeon::Entities::NodeVexilLordMorkhal* GetNodeLordMorkhal();
    static Dungeon::Entities::NodeVexilLordTirzhel* GetNodeLordTirzhel();
    static Dungeon::Entities::NodeVexilLordQuthran* GetNodeLordQuthran();
    static Dungeon::Entities::NodeVexilLordAshbarad* GetNodeLordAshbarad();
    static Dungeon::Entities::NodeVexilLordVelkhor* GetNodeLordVelkhor();
    // The star-god boss, dead or inactive too; null when it is not registered.
    static Dungeon::Entities::NodeVexilOrrivax* GetNodeOrrivax();
};

} // namespace Cindral::Config
