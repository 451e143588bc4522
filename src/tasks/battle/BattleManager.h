#pragma once

#include "platform/util/Guid.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridManager;
}
namespace Cindral::Dungeon::Exploration {
class BattleData;
class Room;
}
namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Battle {

class TurnManager;

// The battle's static state: the room of the battle in progress, the battle, the placed
// objects despawned in it, its grid manager and turn order; none outside a battle.
class BattleManager {
public:
    static inline Exploration::Room* room = nullptr;
    static inline Grids::GridManager* gridManager = nullptr;
    static inline TurnManager* turnManager = nullptr;
    static inline std::shared_ptr<Exploration::BattleData> battleData;
    static inline std::vector<Brasswick::Engine::Guid> despawnedNodesGuid;

    static bool InBattle() { return room != nullptr; }
    // The first objective of the room's template not completed, or null.
    static std::shared_ptr<Hub::ObjectiveBattle> GetObjective();
};

} // namespace Cindral::Dungeon::Battle
