#pragma once

namespace Cindral::Dungeon::Grids {
class GridManager;
}
namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle {

// The battle's static state. Here: the room of the battle in progress and its grid manager,
// none outside a battle.
class BattleManager {
public:
    static inline Exploration::Room* room = nullptr;
    static inline Grids::GridManager* gridManager = nullptr;

    static bool InBattle() { return room != nullptr; }
};

} // namespace Cindral::Dungeon::Battle
