#pragma once

namespace Cindral::Dungeon::Grids {
class GridManager;
}

namespace Cindral::Dungeon::Battle {

// The battle's state holder. Here only the battle's grid manager: none outside a battle.
class BattleManager {
public:
    static inline Grids::GridManager* gridManager = nullptr;
};

} // namespace Cindral::Dungeon::Battle
