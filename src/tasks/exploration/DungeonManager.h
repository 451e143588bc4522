#pragma once

#include <memory>
#include <vector>

namespace Brasswick::Rendering {
class Engine3D;
}
namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {

// The running mission's static state. Here: the mission being played, its sides and its 3D
// view; none of them outside a mission.
class DungeonManager {
public:
    static inline Brasswick::Rendering::Engine3D* engine3D = nullptr;
    static inline std::shared_ptr<Hub::Mission> mission;
    // Set by the switch that loads a save made in a mission or a battle: the mission then
    // restores itself from the save instead of generating.
    static inline bool isLoadingSave = false;
    // The side nodes, in the order the mission created them.
    static inline std::vector<Entities::NodePlayer*> players;

    // The first side whose definition has that faction type, or null.
    static Entities::NodePlayer* GetPlayer(int factionType);
    // The player's side (faction type 1).
    static Entities::NodePlayer* GetCindral() { return GetPlayer(1); }

    // Forgets the mission's state; the loading steps run it once the mission's scenes are gone.
    static void Clean();
};

} // namespace Cindral::Dungeon::Exploration
