#pragma once

#include "entities/Faction.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Lifetime;
class Scene;
class RenderTexture;
}
namespace Brasswick::Rendering {
class Engine3D;
}
namespace Brasswick::Camera {
class CameraContainer;
}
namespace Cindral::Dungeon::Entities {
class IEntityCindral;
class INodeDungeonEvent;
class INodePlayable;
class NodePlayer;
class Player;
}
namespace Cindral::Dungeon::Interactive {
class Cinematic;
}
namespace Cindral::Hub {
class Canticle;
class EntityData;
class Mission;
}

namespace Cindral::Dungeon::Exploration {

class DungeonAwakeGauge;
class DungeonEventDialogAction;
class DungeonModifier;
class DungeonTemplate;
class Map;
class RoomTile;
class TeamTest;

// The running mission's static state: the mission, its map, gauge and modifiers, the event in
// progress, its sides and the player's units, the canticles and the cinematic. The component on
// the exploration scene's manager object publishes the scene's parts; the state outlives it and
// is reset by Clean when the game leaves the mission.
// Scene fields: "refEngine3D", "refMapContainer", "table" (child paths from the manager's object).
class DungeonManager : public Brasswick::Engine::Component {
public:
    enum class TEST_MOD : std::int32_t { NONE = 0, ROOM = 1, DUNGEON = 2 };
    using CanticleList = std::vector<std::shared_ptr<Hub::Canticle>>;
    using DungeonEventDialogActionList = std::vector<std::shared_ptr<DungeonEventDialogAction>>;
    using ModifierList = std::vector<std::shared_ptr<DungeonModifier>>;

    // A unit of the player held weakly: it reads as null once its scene object is gone.
    class PlayableRef {
    public:
        PlayableRef() = default;
        PlayableRef(Entities::INodePlayable* unit);
        Entities::INodePlayable* Get() const;
        friend bool operator==(const PlayableRef& a, const PlayableRef& b) { return a.Get() == b.Get(); }
        friend bool operator==(const PlayableRef& a, const Entities::INodePlayable* b) { return a.Get() == b; }

    private:
        Entities::INodePlayable* unit = nullptr;
        std::shared_ptr<const Brasswick::Engine::Lifetime> lifetime;
    };

    // A lazy walk over the player's units in list order, yielding the live ones that pass a
    // filter. It walks by index and reads the list afresh at each step, so a unit appended
    // during the walk is reached and nothing is copied.
    class PlayableSequence {
    public:
        using Filter = bool (*)(Entities::INodePlayable*);
        class iterator {
        public:
            using value_type = Entities::INodePlayable*;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = Entities::INodePlayable*;
            using iterator_category = std::input_iterator_tag;
            iterator() = default;
            iterator(Filter filter, std::size_t index);
            Entities::INodePlayable* operator*() const;
            iterator& operator++();
            iterator operator++(int);
            friend bool operator==(const iterator& a, const iterator& b) { return a.Position() == b.Position(); }

        private:
            std::size_t Position() const;
            void SkipToMatch();
            Filter filter = nullptr;
            std::size_t index = 0;
        };
        explicit PlayableSequence(Filter filter) : filter(filter) {}
        iterator begin() const { return {filter, 0}; }
        iterator end() const { return {filter, static_cast<std::size_t>(-1)}; }
        bool empty() const { return begin() == end(); }
        std::vector<Entities::INodePlayable*> ToVector() const;
        operator std::vector<Entities::INodePlayable*>() const { return ToVector(); }

    private:
        Filter filter;
    };

    // Scene fields.
    std::string refEngine3D;
    std::string refMapContainer;
    std::string table;
    // The generation test loop's screenshot target; none unless a tool sets one.
    std::shared_ptr<Brasswick::Engine::RenderTexture> testScreenshot;

    static inline Brasswick::Engine::ObjectRef<Brasswick::Rendering::Engine3D> engine3D;
    // Parent of the map's containers.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> mapContainer;
    static std::unique_ptr<Map> map;
    static inline TEST_MOD testMod = TEST_MOD::NONE;
    // Set by the switch that loads a save made in a mission or a battle: the mission then
    // restores itself from the save instead of generating.
    static inline bool isLoadingSave = false;
    // The manager's own object, the root of the exploration's content, and the manager.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> go;
    static inline Brasswick::Engine::ObjectRef<DungeonManager> dungeon;
    static inline std::int32_t missionSeed = 0;
    static inline std::shared_ptr<Hub::Mission> mission;
    // Shared with the deployment record, which sees every change.
    static std::shared_ptr<DungeonAwakeGauge> dungeonAwakeGauge;
    // The event being played, or none.
    static inline Entities::INodeDungeonEvent* dungeonEvent = nullptr;
    // The dialog actions to run when the event's fight is won. Shared: the event that stores
    // them keeps the same list object; null for none.
    static inline std::shared_ptr<DungeonEventDialogActionList> dungeonEventActionVictory;
    // The side nodes, in the order the mission created them; a side leaves when destroyed.
    static inline std::vector<Entities::NodePlayer*> players;
    // The unit records deployed for the mission, commanders and troops.
    static inline std::vector<std::shared_ptr<Hub::EntityData>> deploymentEntitiesData;
    // The player's unit entities of a test start.
    static inline std::vector<std::shared_ptr<Entities::IEntityCindral>> cindralEntitiesDataForTesting;
    // Every unit of the player spawned in the mission, in spawn order, dead ones included.
    static inline std::vector<PlayableRef> cindralPlayables;
    static inline CanticleList canticles;
    static inline std::optional<CanticleList> canticlesUsed;
    // The mission's cinematic; reads as null once its scene is gone.
    static inline Brasswick::Engine::ObjectRef<Interactive::Cinematic> cinematic;
    static inline std::weak_ptr<Brasswick::Engine::RenderTexture> TestScreenshot;

    static TEST_MOD TestMod() { return testMod; }
    // The exploration view's camera rig, or the battle's when the exploration has none.
    static Brasswick::Camera::CameraContainer* ContainerCamera();
    static const std::shared_ptr<Hub::Mission>& Mission() { return mission; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Awake() override;
    // Hides the exploration until it is shown: here rather than on waking, so the view's parts
    // under the manager (its camera rig) wake with the scene first.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void SetDeploymentEntitiesData(const std::vector<std::shared_ptr<Hub::EntityData>>& records);
    static void SetCindralEntitiesDataForTesting(const std::vector<std::shared_ptr<Entities::IEntityCindral>>& entities);
    // Appends the unit, with no duplicate check.
    static void AddCindralPlayable(Entities::INodePlayable* playable) { cindralPlayables.emplace_back(playable); }

    // Element i holds the modifier of alarm level i + 1.
    static const ModifierList& GetModifiers() { return *modifiers; }
    // Puts that list object in force (a restore), or a new list holding the given modifiers.
    static void SetDungeonModifiers(std::shared_ptr<ModifierList> list);
    static void SetDungeonModifiers(ModifierList list) { SetDungeonModifiers(std::make_shared<ModifierList>(std::move(list))); }
    // Appends the modifier while the list holds fewer than `level` entries: the level bounds
    // the list, so a level already filled (and level 0) adds nothing.
    static void SetDungeonModifier(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level);
    // The modifier of that level; null outside 1..count.
    static std::shared_ptr<DungeonModifier> GetDungeonModifier(AWAKE_LEVEL level);
    // The gauge's alarm level, always within 0..7 (a value read from a save may lie above the
    // gauge); LEVEL_0 without a gauge.
    static AWAKE_LEVEL GetAlarmLevel();
    // Keeps the first `level` modifiers (none for 0 and below).
    static void CleanDungeonModifier(AWAKE_LEVEL level);

    // The first side whose definition has that faction type, or null; a fresh scan each time.
    static Entities::NodePlayer* GetPlayer(Entities::Faction::TYPE factionType);
    static Entities::NodePlayer* GetPlayer(const Entities::Player& player);
    // The player's side (faction type 1).
    static Entities::NodePlayer* GetCindral() { return GetPlayer(Entities::Faction::TYPE::CINDRAL); }
    // The room tile of the player's side's current room; none without a side, its record or a map.
    static RoomTile* GetCindralRoomTile();
    // The enemy side node; null when the mission has none.
    static Entities::NodePlayer* GetVexil() { return GetPlayer(Entities::Faction::TYPE::VEXIL); }
    // The alien-tech sect's side node; null when the mission has none.
    static Entities::NodePlayer* GetKyrathi() { return GetPlayer(Entities::Faction::TYPE::KYRATHI); }

    static PlayableSequence GetAllCindralPlayable();
    static PlayableSequence GetAllCindralPlayableNotDead();
    // In the battle and alive, or in the battle, dead and a commander still revivable.
    static PlayableSequence GetCindralPlayableInBattleNotDead();
    // Waiting outside the battle and alive.
    static PlayableSequence GetCindralPlayableNotInBattleNotDead();
    static PlayableSequence GetForgewrightsNotDead();
    static PlayableSequence GetTroopsNotInBattleNotDead();
    // The cheapest deployment among the troops still on the map; 2147483647 for none.
    static int GetMinimumCognitionPointToSpawnTroop();

    // The mission's difficulty; 0 without a mission.
    static int GetDifficulty();
    // The player's units to spawn at mission start: the test entities with no record in a test
    // start, else a new entity per deployed record. New entities on every call.
    static std::vector<std::pair<std::shared_ptr<Entities::IEntityCindral>, std::shared_ptr<Hub::EntityData>>> GetEntitiesToSpawn();

    // The developer start of an exploration scene opened directly, run when the manager is
    // made: only with the developer switch set, and never over a test start already made.
    // Past the gate: starts the platform service, makes the mission state current, marks the
    // test start and, for a new game, sets up the scene's DungeonTest template.
    static void InitTesting(Brasswick::Engine::Scene* scene);
    // The squad (deep copies of the team's units), canticles, seed and mission of a template.
    static void SetupTemplateTest(const DungeonTemplate& dungeonTemplate);
    // The squad of a test start: deep copies of the team's units (one the serializer cannot
    // copy is left out with an error) and a new list of its canticles; none without a team.
    static void SetupTeamTest(const std::shared_ptr<TeamTest>& team);
    // Starts the platform service; set by the start-up layer, which owns it.
    static inline void (*platformStarter)() = nullptr;

    // Forgets the mission's state; the loading steps run it once the mission's scenes are gone.
    static void Clean();

private:
    static std::shared_ptr<ModifierList> modifiers;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> tableObject;
    bool warnedNoTable = false;
};

} // namespace Cindral::Dungeon::Exploration
