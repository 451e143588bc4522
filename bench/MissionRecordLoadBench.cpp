// Reading the mission and battle files of a slot saved in battle (30 rooms, their roads, 60 saved
// objects: 4 sides, 6 squad units, 40 placed and 10 spawned objects, 20 turn entries) against
// the checks that run on the records read before a load takes them. The read holds the checks
// of single fields (enumerations, finite numbers, paths, null entries), which cannot be taken
// out of it; the checks across fields run on their own after both files are read.

#include "boot/GameTypes.h"
#include "entities/NodeData.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "hub/Mission.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Paths.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/ISaveable.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SaveDataMissionChecks.h"
#include "saves/SaveDataReference.h"
#include "saves/SaveFileSystem.h"
#include "saves/SaveState.h"
#include "saves/SaveTypes.h"
#include "saves/SavedNode.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTileData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Cindral::Saves;
namespace Entities = Cindral::Dungeon::Entities;
namespace Exploration = Cindral::Dungeon::Exploration;
using Brasswick::Engine::Guid;

// Times three parts of loading a saved slot: reading the dungeon and battle files, checking the
// records against each other, and the complete load through SaveState. One Setup, built by the
// first call of Shared, fills both records with made-up content and saves them to slot 0 in a
// temporary folder. The benchmarks then read that slot back, either through ReadFile or through
// SaveState. A failure while building the slot is kept as text in Setup, and each benchmark tests
// it before its timed loop.
class Saveable : public ISaveable {
public:
    std::vector<std::shared_ptr<ISavedInjectable>> data;
    std::vector<std::shared_ptr<ISavedInjectable>> GetData() const override { return data; }
    // Does nothing, because the bench only uses this class as a source of data when a SavedNode is
    // made.
    void Inject(int, std::shared_ptr<ISavedInjectable>) override {}
    bool IsSaveable() const override { return true; }
};

// The shipped content, a save database of the assets the records name, and a slot folder.
struct Setup {
    // The process id in the name keeps two runs at the same time from writing into, or deleting,
    // each other's slot.
    fs::path folder = fs::temp_directory_path() / ("cindral-mission-bench-" + std::to_string(::getpid()));
    Brasswick::Engine::TypeRegistry types;
    // Built from types, so types has to stay declared above it: members are initialized in the
    // order of their declaration.
    Brasswick::Engine::ContentRegistry content{types};
    SaveDataBaseObject database;
    std::shared_ptr<Cindral::Hub::Mission> mission;
    std::shared_ptr<Exploration::RoomData> room;
    std::shared_ptr<Entities::Player> side;
    std::shared_ptr<Entities::VexilWarriorDataBase> warrior;
    std::shared_ptr<Exploration::RoomShape> shape;
    // Empty means the slot was written in full. Otherwise it holds the reason that the benchmarks
    // pass to SkipWithError.
    std::string error;

    Setup()
    {
        fs::create_directories(folder);
        // Has to come before the save at the end of this constructor, since ReadFile looks for the
        // slot below this folder.
        Brasswick::Engine::Paths::SetDataDirOverride(folder);
        Cindral::Boot::GameTypes::RegisterAssets(content);
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        mission = content.FindByName<Cindral::Hub::Mission>("Mission_Sethnar_01");
        room = content.FindByName<Exploration::RoomData>("Sethnar_Fight_01");
        side = content.FindByName<Entities::Player>("Player_Cindral");
        warrior = content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior");
        shape = content.FindByName<Exploration::RoomShape>("RoomShape_Square");
        // Returning here leaves no slot on disk. That is enough, because the benchmarks stop on a
        // filled error before they read.
        if (!mission || !room || !side || !warrior || !shape) {
            error = "shipped content lacks an asset the bench saves";
            return;
        }
        // The vector type is spelled out because the five pointers have different types, and a
        // bare braced list of them would not compile.
        for (const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset :
             std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>>{mission, room, side, warrior, shape}) {
            auto ref = std::make_shared<SaveDataBaseObject::RefObject>();
            ref->guid = asset->guid.ToString();
            ref->type = std::string(asset->TypeName());
            ref->refObj = asset;
            database.refObjects.push_back(ref);
        }
        // Runs after the loop, so that all five assets are in refObjects when the database is
        // built.
        database.BuildDataBase();
        SaveResult result;
        // Slot 0 is also fixed in the path of ReadFile and in the LoadInfo call of the full load;
        // the three have to change together.
        auto state = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
        state->dataDungeon = Mission();
        state->dataBattle = Battle();
        state->Save(SaveState::Data::TYPE::NORMAL, result);
        if (!result.Succeeded()) error = result.error;
    }
    // Runs at program exit, as the only Setup is a function static. The override is taken back
    // before the folder it names is deleted.
    ~Setup()
    {
        Brasswick::Engine::Paths::SetDataDirOverride({});
        fs::remove_all(folder);
    }

    // Makes one saved object under a new guid, so no two share an id. Without an entity it holds
    // just the position data; with one it also carries a Vexil warrior that refers to the loaded
    // database asset.
    std::shared_ptr<SavedNode> Node(bool withEntity)
    {
        Saveable saveable;
        auto data = std::make_shared<Entities::NodeData>();
        data->position = glm::vec3(3.0f, 0.0f, 5.0f);
        saveable.data = {data};
        if (!withEntity) return SavedNode::Get(Guid::New(), saveable);
        auto entity = std::make_shared<Entities::VexilWarrior>();
        entity->RefData(warrior);
        return SavedNode::Get(Guid::New(), entity, saveable);
    }

    // 30 rooms on a 6 x 5 grid, 4 world units apart, joined along rows and columns.
    std::shared_ptr<SaveDataDungeon> Mission()
    {
        auto dungeon = SaveDataDungeon::GetDefault();
        auto& map = *dungeon->map;
        map.bounds.center = glm::vec3(12.0f, 10.0f, 0.0f);
        // Center 12, 10 with extents 12, 10 spans 0 to 24 by 0 to 20. The last room stands at 20,
        // 16, so the map covers it and the 4 units after it.
        map.bounds.extents = glm::vec3(12.0f, 10.0f, 0.0f);
        for (int z = 0; z < 5; ++z) {
            for (int x = 0; x < 6; ++x) {
                auto tile = std::make_shared<Exploration::RoomTileData>();
                tile->Setup(glm::vec2(4.0f * x, 4.0f * z), glm::vec2(4.0f * x, 4.0f * z), shape);
                tile->roomData = room;
                map.rooms.push_back(tile);
                // Takes the far room's corner and shifts both ends by half a unit: the road from
                // room 0, 0 to room 4, 0 runs from 0.5, 0.5 to 4.5, 0.5. It captures x and z by
                // reference, so it is only good within this iteration.
                auto road = [&](float toX, float toZ) {
                    auto connection = std::make_shared<Exploration::RoomConnection>();
                    connection->baseStart = glm::vec2(4.0f * x + 0.5f, 4.0f * z + 0.5f);
                    connection->baseEnd = glm::vec2(toX + 0.5f, toZ + 0.5f);
                    map.roomConnections.push_back(connection);
                };
                // Joining only to the next column and the next row makes each road once. That
                // gives 5 x 5 = 25 along the rows and 6 x 4 = 24 along the columns, 49 in all.
                if (x < 5) road(4.0f * (x + 1), 4.0f * z);
                if (z < 4) road(4.0f * x, 4.0f * (z + 1));
            }
        }
        // The same object as the first entry of rooms, not a copy of it.
        map.startRoom = map.rooms[0];
        auto& state = *dungeon->state;
        state.mission = mission;
        for (int i = 0; i < 4; ++i) {
            Saveable saveable;
            auto data = std::make_shared<Entities::NodePlayerData>();
            data->player = side;
            // Has to be the position of a room on the grid: 8, 4 is column 2 of row 1, which is
            // rooms[8].
            data->room = glm::vec2(8.0f, 4.0f);
            saveable.data = {data, std::make_shared<Entities::NodeData>()};
            state.players.push_back(SavedNode::Get(saveable));
        }
        for (int i = 0; i < 6; ++i) dungeon->team->cindralNodes.push_back(Node(true));
        return dungeon;
    }

    std::shared_ptr<SaveDataBattle> Battle()
    {
        auto battle = SaveDataBattle::GetDefault();
        auto& state = *battle->state;
        for (int i = 0; i < 20; ++i) {
            auto entry = std::make_shared<Cindral::Dungeon::Battle::TurnEntityControllable>();
            entry->nodeControllableGuid = Guid::New().ToString();
            // Falls from 20 to 1, so the list is already in descending order of initiative.
            entry->initiative = 20 - i;
            state.turnEntities.push_back(entry);
        }
        // Points to an entry of the list itself, the eighth, whose initiative is 20 - 7 = 13.
        state.currentTurnEntity = state.turnEntities[7];
        state.battleData = std::make_shared<Exploration::BattleData>();
        state.battleData->roomData = room;
        for (int i = 0; i < 40; ++i) battle->nodes->battleNodes.push_back(Node(false));
        for (int i = 0; i < 10; ++i) battle->nodes->dynamicEntityNodes.push_back(Node(true));
        return battle;
    }
};

Setup& Shared()
{
    // Built once and kept for the whole run. The benchmarks call Shared before their loops, so the
    // cost of writing the slot stays out of the timings.
    static Setup setup;
    return setup;
}

// One data file and its side file, as a load reads them.
template <class R>
std::shared_ptr<R> ReadFile(const char* name)
{
    const std::string path = (Shared().folder / "Saves" / "0" / name).string();
    auto& files = SaveFileSystem::Get();
    const auto& serializer = SaveTypes::GetSerializer();
    SaveDataReference references;
    // The side file comes first because its engineObjects are handed to the second Deserialize,
    // which reads the data file.
    auto side = files.ReadFile(path + SaveState::FILE_SUFFIX_REF, serializer.Limits().maxInputBytes);
    if (!side || !serializer.Deserialize(side.text, {}, references).ok) return nullptr;
    auto data = files.ReadFile(path, serializer.Limits().maxInputBytes);
    std::shared_ptr<R> record;
    // An unreadable file and a failed parse both end as null, so callers have to test the result
    // before using it.
    if (!data || !serializer.Deserialize(data.text, references.engineObjects, record).ok) return nullptr;
    return record;
}

void ReadMissionAndBattleFiles(benchmark::State& bench)
{
    if (!Shared().error.empty()) return bench.SkipWithError(Shared().error.c_str());
    for (auto _ : bench) {
        // Both files are opened and parsed anew in each iteration, so file access is part of the
        // measured time.
        auto dungeon = ReadFile<SaveDataDungeon>(SaveState::FILE_DUNGEON);
        auto battle = ReadFile<SaveDataBattle>(SaveState::FILE_BATTLE);
        if (!dungeon || !battle) return bench.SkipWithError("a file did not read");
        benchmark::DoNotOptimize(dungeon);
        benchmark::DoNotOptimize(battle);
    }
}

void ChecksAcrossTheRecords(benchmark::State& bench)
{
    if (!Shared().error.empty()) return bench.SkipWithError(Shared().error.c_str());
    // Read once, ahead of the loop, so that only Check is timed. Each iteration runs on the same
    // two records.
    auto dungeon = ReadFile<SaveDataDungeon>(SaveState::FILE_DUNGEON);
    auto battle = ReadFile<SaveDataBattle>(SaveState::FILE_BATTLE);
    if (!dungeon || !battle) return bench.SkipWithError("a file did not read");
    for (auto _ : bench) {
        auto failure = SaveDataMissionChecks::Check(*dungeon, battle.get());
        // A set failure means the records were rejected. The run stops with its cause, so that a
        // reported time stands for records that pass.
        if (failure) return bench.SkipWithError(failure->cause.c_str());
        benchmark::DoNotOptimize(failure);
    }
}

// The whole load of the slot: the hub record too, the hooks and the checks.
void LoadSlotSavedInBattle(benchmark::State& bench)
{
    if (!Shared().error.empty()) return bench.SkipWithError(Shared().error.c_str());
    SaveState state;
    SaveResult result;
    // Called once outside the loop; the iterations repeat only Load, on the same state object.
    state.LoadInfo(0, result);
    if (!result.Succeeded()) return bench.SkipWithError(result.error.c_str());
    for (auto _ : bench) {
        state.Load(result);
        if (!result.Succeeded()) return bench.SkipWithError(result.error.c_str());
    }
}

} // namespace

BENCHMARK(ReadMissionAndBattleFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChecksAcrossTheRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSlotSavedInBattle)->Unit(benchmark::kMicrosecond);
