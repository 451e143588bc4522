#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Brasswick::Camera {
class CameraContainer;
}
namespace Brasswick::Rendering {
class Engine3D;
}
namespace Cindral::Dungeon::Entities {
class NodeOrbdronePoints;
class NodeVexilProps;
}
namespace Cindral::Dungeon::Grids {
class GridManager;
}
namespace Cindral::Dungeon::Exploration {
class BattleData;
class Room;
}
namespace Cindral::Hub {
class ObjectiveBattle;
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle {

class TurnManager;

// The battle's static state: the room of the battle in progress, the battle, the placed
// objects despawned in it, its grid manager and turn order; none outside a battle.
class BattleManager {
public:
    // How the battle in progress stands; saved in the battle record.
    enum class STATE : std::int32_t { IN_PROGRESS = 0, VICTORY = 1, DEFEAT = 2 };
    static bool IsValid(STATE value) { return value >= STATE::IN_PROGRESS && value <= STATE::DEFEAT; }

    static inline Exploration::Room* room = nullptr;
    static inline Grids::GridManager* gridManager = nullptr;
    static inline TurnManager* turnManager = nullptr;
    // The battle's 3D view (its camera rig and main camera); none outside a battle.
    static inline Brasswick::Rendering::Engine3D* engine3D = nullptr;
    // The points a drone parks on when it follows nothing (by its rank among the drones of its
    // cell); none outside a battle.
    static inline Brasswick::Engine::ObjectRef<Entities::NodeOrbdronePoints> orbdroneDefaultPoints;
    static inline std::shared_ptr<Exploration::BattleData> battleData;
    static inline std::vector<Brasswick::Engine::Guid> despawnedNodesGuid;
    // The enemy props destroyed in this battle; null until first used.
    static inline std::unique_ptr<std::set<Entities::NodeVexilProps*>> destroyedNodeProps;

    // Adds the prop to destroyedNodeProps, making the set when there is none.
    static void AddVexilPropsDestroyed(Entities::NodeVexilProps* prop);
    // Empties destroyedNodeProps, making the set when there is none.
    static void ClearDestroyedProps();

    static bool InBattle() { return room != nullptr; }
    // The camera rig of the battle's 3D view; none without one.
    static Brasswick::Camera::CameraContainer* ContainerCamera();
    // The first objective of the room's template not completed, or null.
    static std::shared_ptr<Hub::ObjectiveBattle> GetObjective();
    // The go-to-position objectives of the room's template not completed, in list order.
    static std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> GetRemainingObjectivesGoToPosition();
};

} // namespace Cindral::Dungeon::Battle
