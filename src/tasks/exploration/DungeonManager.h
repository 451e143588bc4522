#pragma once

#include "entities/Faction.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Rendering {
class Engine3D;
}
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodePlayable;
class NodePlayer;
}
namespace Cindral::Dungeon::Interactive {
class Cinematic;
}
namespace Cindral::Hub {
class Canticle;
class Mission;
}

namespace Cindral::Dungeon::Exploration {

class DungeonAwakeGauge;
class DungeonEventDialogAction;
class DungeonModifier;
class Map;

// The running mission's static state: the mission, its map, gauge and modifiers, the event in
// progress, its sides and the player's units, the prayer powers and the cinematic; none of them
// outside a mission.
class DungeonManager {
public:
    enum class TEST_MOD : std::int32_t { NONE = 0, ROOM = 1, DUNGEON = 2 };
    using CanticleList = std::vector<std::shared_ptr<Hub::Canticle>>;
    using DungeonEventDialogActionList = std::vector<std::shared_ptr<DungeonEventDialogAction>>;

    static inline Brasswick::Rendering::Engine3D* engine3D = nullptr;
    // Parent of the map's containers.
    static inline Brasswick::Engine::GameObject* mapContainer = nullptr;
    static std::unique_ptr<Map> map;
    static inline TEST_MOD testMod = TEST_MOD::NONE;
    static inline std::shared_ptr<Hub::Mission> mission;
    // Set by the switch that loads a save made in a mission or a battle: the mission then
    // restores itself from the save instead of generating.
    static inline bool isLoadingSave = false;
    static inline std::shared_ptr<DungeonAwakeGauge> dungeonAwakeGauge;
    // The event being played, or none.
    static inline Entities::INodeDungeonEvent* dungeonEvent = nullptr;
    // The dialog actions to run when the event's fight is won. Shared: the event that stores
    // them keeps the same list object; null for none.
    static inline std::shared_ptr<DungeonEventDialogActionList> dungeonEventActionVictory;
    // The side nodes, in the order the mission created them.
    static inline std::vector<Entities::NodePlayer*> players;
    // Every unit of the player spawned in the mission, in spawn order, dead ones included.
    static inline std::vector<Entities::INodePlayable*> cindralPlayables;
    static inline CanticleList canticles;
    static inline std::optional<CanticleList> canticlesUsed;
    static inline Interactive::Cinematic* cinematic = nullptr;

    static const std::vector<std::shared_ptr<DungeonModifier>>& GetModifiers() { return modifiers; }
    static void SetDungeonModifiers(std::vector<std::shared_ptr<DungeonModifier>> value) { modifiers = std::move(value); }
    // Appends the modifier while the list holds fewer than `level` entries: the level bounds
    // the list, so a level already filled (and level 0) adds nothing.
    static void SetDungeonModifier(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level);
    // Appends the unit, with no duplicate check.
    static void AddCindralPlayable(Entities::INodePlayable* playable) { cindralPlayables.push_back(playable); }

    // The first side whose definition has that faction type, or null.
    static Entities::NodePlayer* GetPlayer(Entities::Faction::TYPE factionType);
    // The player's side (faction type 1).
    static Entities::NodePlayer* GetCindral() { return GetPlayer(Entities::Faction::TYPE::CINDRAL); }
    // The enemy side node; null when the mission has none.
    static Entities::NodePlayer* GetVexil() { return GetPlayer(Entities::Faction::TYPE::VEXIL); }
    // The alien-tech sect's side node; null when the mission has none.
    static Entities::NodePlayer* GetKyrathi() { return GetPlayer(Entities::Faction::TYPE::KYRATHI); }
    static const std::vector<Entities::INodePlayable*>& GetAllCindralPlayable() { return cindralPlayables; }
    // The player's units standing in the battle and alive.
    static std::vector<Entities::INodePlayable*> GetCindralPlayableInBattleNotDead();
    // The player's units waiting outside the battle and alive, in spawn order.
    static std::vector<Entities::INodePlayable*> GetCindralPlayableNotInBattleNotDead();
    // The mission's difficulty; 0 without a mission.
    static int GetDifficulty();
    // Forgets the mission's state; the loading steps run it once the mission's scenes are gone.
    static void Clean();

private:
    static inline std::vector<std::shared_ptr<DungeonModifier>> modifiers;
};

} // namespace Cindral::Dungeon::Exploration
