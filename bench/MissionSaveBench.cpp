// Filling the mission and the battle record of a save (no write) during a battle of 60 saved
// objects (30 placed barriers, 20 reinforcements, 10 player units) on a map of 30 rooms. A
// save runs inside one frame: the target is under a tenth of a 33 ms frame.

#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Forgewright.h"
#include "entities/VexilWarrior.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/render/Bounds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/TaskBattleSave.h"
#include "saves/TaskExploSave.h"
#include "saves/UniqueId.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Cindral;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Guid;
using Dungeon::Exploration::DungeonManager;

// Builds a running mission and battle in memory, then times how long the two save tasks take to
// gather it into the records of a SaveState. MissionBattle puts the map, sides, room, units and
// turn order into the static members of the dungeon, battle and save managers, where code outside
// the class can reach them, and its destructor clears them again. Unit creates the scene objects,
// and Bind gives the spawned ones an entity and an id. After the loop the benchmark counts the
// saved objects, so a scene that was only partly saved can't pass as a good timing.
template <class T>
T* Unit(GameObject& parent, const std::string& name)
{
    GameObject* object = parent.CreateChild(name);
    object->AddComponent<Dungeon::Entities::Node>()->Prepare();
    return object->AddComponent<T>();
}

// Only one may exist at a time, because its state lives in static members that a second one would
// overwrite.
class MissionBattle {
public:
    MissionBattle() : app(std::filesystem::temp_directory_path())
    {
        // The benchmark library may call the function several times in one process, so each battle
        // starts by emptying what is shared.
        Config::Search::Clear();
        DungeonManager::Clean();
        Brasswick::Engine::Scene* mission = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(mission);

        // 30 rooms in a row of six, each joined to the next.
        DungeonManager::mapContainer = mission->CreateGameObject("Map");
        Brasswick::Engine::Bounds bounds;
        // Six columns and five rows, 20 units apart, need 6 x 20 = 120 by 5 x 20 = 100.
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(120.0f, 100.0f, 0.0f));
        DungeonManager::map = std::make_unique<Dungeon::Exploration::Map>(DungeonManager::mapContainer.Get(), bounds);
        auto shape = std::make_shared<Dungeon::Exploration::RoomShape>();
        shape->guid = Brasswick::Engine::Guid::New();
        shape->name = "RoomShape_Bench";
        shape->cells = {glm::vec2(0.0f, 0.0f)};
        // The remainder gives the column and the quotient the row: room 8 stands at 40, 20.
        for (int i = 0; i < 30; ++i) DungeonManager::map->SetupRoom(20.0f * (i % 6), 20.0f * (i / 6), shape);
        // Makes 29 connections. At the end of a row the next room is the first of the row above it
        // in number: i = 5 joins 100, 0 to 0, 20, still from the right side to the left.
        for (int i = 0; i + 1 < 30; ++i) {
            DungeonManager::map->SetupConnection(20.0f * (i % 6), 20.0f * (i / 6), Dungeon::Exploration::RoomAroundTile::DIRECTION::RIGHT,
                                                 20.0f * ((i + 1) % 6), 20.0f * ((i + 1) / 6),
                                                 Dungeon::Exploration::RoomAroundTile::DIRECTION::LEFT);
        }
        // Has to follow SetupRoom, as it takes the first tile of the map.
        DungeonManager::map->SetStartRoom(DungeonManager::map->GetRoomTiles().front());
        DungeonManager::dungeonAwakeGauge = std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>();
        for (const char* side : {"Cindral", "Vexil"}) {
            DungeonManager::players.push_back(mission->CreateGameObject(side)->AddComponent<Dungeon::Entities::NodePlayer>());
        }

        // The battle room: 30 placed barriers, 10 commanders, 20 reinforcements and the turn order.
        Brasswick::Engine::Scene* battle = app.Scenes().CreateScene("BenchRoom");
        GameObject* root = battle->CreateGameObject("Room");
        GameObject* placed = root->CreateChild("Placed");
        nlohmann::json entries = nlohmann::json::array();
        for (int i = 0; i < 30; ++i) {
            Unit<Dungeon::Entities::NodeBarrier>(*placed, "Barrier" + std::to_string(i));
            // The path repeats the object names given to root, placed and the barrier. Renaming
            // one of them without the others would leave the entry pointing at nothing.
            entries.push_back({{"key", Guid::New().ToString()}, {"value", "Room/Placed/Barrier" + std::to_string(i)}});
        }
        auto* manager = root->AddComponent<Saves::UniqueObjectManager>();
        manager->LoadFields(Brasswick::Engine::FieldReader(nlohmann::json{{"uniqueObjectsData", entries}}, "bench"));
        // The result is dropped. Calling it here, once the barriers and their entries exist, puts
        // whatever it prepares before the timed loop.
        manager->UniqueObjectsData();
        room = root->AddComponent<Dungeon::Exploration::Room>();
        room->uniqueObjectManager = manager;
        room->roomTemplate = root->CreateChild("Template")->AddComponent<Dungeon::Exploration::RoomTemplate>();

        auto* turns = root->CreateChild("Turns")->AddComponent<Dungeon::Battle::TurnManager>();
        GameObject* units = root->CreateChild("Units");
        for (int i = 0; i < 10; ++i) {
            auto* node = Unit<Dungeon::Entities::NodeForgewright>(*units, "Commander" + std::to_string(i));
            Bind(*node, std::make_shared<Dungeon::Entities::Forgewright>());
            // Only the commanders are listed as playables; the warriors below are not, though both
            // kinds get an entity, an id and a turn entry.
            DungeonManager::cindralPlayables.push_back(node);
            auto entry = std::make_shared<Dungeon::Battle::TurnEntityControllable>(node);
            entry->SetInitiative(10);
            turns->turnEntities.push_back(entry);
        }
        for (int i = 0; i < 20; ++i) {
            auto* node = Unit<Dungeon::Entities::NodeVexilWarrior>(*units, "Warrior" + std::to_string(i));
            Bind(*node, std::make_shared<Dungeon::Entities::VexilWarrior>());
            auto entry = std::make_shared<Dungeon::Battle::TurnEntityControllable>(node);
            // Lower than the commanders' 10, so the order of insertion is also the descending
            // order of initiative.
            entry->SetInitiative(8);
            turns->turnEntities.push_back(entry);
        }
        // Needs the two loops above, since front on an empty list is undefined. It picks the turn
        // of Commander0.
        turns->currentTurnEntity = turns->turnEntities.front();
        Dungeon::Battle::BattleManager::room = room;
        Dungeon::Battle::BattleManager::battleData = std::make_shared<Dungeon::Exploration::BattleData>();

        state = Saves::SaveState::Create(0, Saves::SaveState::Data::TYPE::NORMAL);
        Saves::SaveManager::Set(state);
    }

    // The body runs before the members are destroyed, so the static pointers are reset while app
    // and its scenes still exist.
    ~MissionBattle()
    {
        Saves::SaveManager::Unload();
        Dungeon::Battle::BattleManager::room = nullptr;
        Dungeon::Battle::BattleManager::battleData = nullptr;
        DungeonManager::Clean();
        Config::Search::Clear();
    }

    // A unit spawned during the mission: its entity and its own unique id.
    void Bind(Dungeon::Entities::NodeControllable& node, std::shared_ptr<Dungeon::Entities::IEntity> entity)
    {
        // The raw pointer has to be taken before the move at the end of this method, which leaves
        // entity null.
        std::dynamic_pointer_cast<Dungeon::Entities::NodeControllableData>(node.Data())->entity = entity.get();
        node.GetGameObject()->AddComponent<Saves::UniqueId>()->OverrideGuid(Guid::New());
        entities.push_back(std::move(entity));
    }

    // Declared first among the data members and therefore destroyed last, after the state and the
    // entities.
    Brasswick::Engine::Application app;
    Dungeon::Exploration::Room* room = nullptr;
    // Keeps the entities alive: Bind hands the nodes' data only a raw pointer.
    std::vector<std::shared_ptr<Dungeon::Entities::IEntity>> entities;
    std::shared_ptr<Saves::SaveState> state;
};

void BM_FillMissionAndBattleRecords(benchmark::State& bench)
{
    // Built once per call, outside the loop, so the scene setup isn't timed.
    MissionBattle battle;
    for (auto _ : bench) {
        // Each iteration fills the same SaveState again.
        Saves::TaskExploSave::Save(battle.state.get());
        Saves::TaskBattleSave::Save(battle.state.get());
        benchmark::DoNotOptimize(battle.state->dataBattle);
    }
    // Shows the state after the last iteration. Objects piling up from one fill to the next would
    // push the total past 60 and be noticed here.
    const auto& nodes = *battle.state->dataBattle->nodes;
    const std::size_t saved =
        nodes.battleNodes.size() + nodes.dynamicEntityNodes.size() + battle.state->dataDungeon->team->cindralNodes.size();
    // Expects 30 barriers, 20 warriors and 10 commanders. With any other total the time would
    // stand for a different amount of work, so the run is marked as failed.
    if (saved != 60) bench.SkipWithError(("saved " + std::to_string(saved) + " objects, not 60").c_str());
    bench.counters["objects"] = static_cast<double>(saved);
}
BENCHMARK(BM_FillMissionAndBattleRecords)->Unit(benchmark::kMicrosecond);

} // namespace
