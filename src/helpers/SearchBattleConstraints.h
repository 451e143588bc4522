#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Config {

// The battle's checks on the player's side. Without a side of the player's faction both answer
// nothing (see SearchPlayerSide).
class SearchBattleConstraints {
public:
    // The live, active enemies of the player's side.
    static std::vector<Dungeon::Entities::INodeControllable*> GetRemainingEnemies();
    // Whether a commander of the player's side is still alive and active.
    static bool HasForgewrights();
};

} // namespace Cindral::Config
