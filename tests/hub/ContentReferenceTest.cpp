#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"
#include "support/TestFiles.h"

#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionObjective.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

// What is tested: a mission, a mission list or a room naming content that is not there.
// Actions: one folder of definitions, each broken one naming a GUID no asset has (or a room
//   without its scene), beside sound ones whose optional references are left null.
// Expected: each broken one is a load error naming its file, its field and the GUID; the sound
//   ones load without error, their null references null.
TEST(ContentReferenceTest, ContentNamingWhatIsNotThereIsALoadErrorNamingFileFieldAndGuid)
{
    DefinitionFolder folder;
    folder.Write("Mission", "Present", R"("tileset": 1)");
    folder.Write("RoomData", "ArenaWithScene", R"("tileset": 7, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0}])");
    std::filesystem::create_directories(folder.Root() / "scenes");
    WriteText(folder.Root() / "scenes" / "ArenaWithScene.json", R"({"objects": []})");
    // A room of the test tileset is drawn by no mission: it may stand on a map without a scene.
    folder.Write("RoomData", "MapOnlyTestRoom", R"("tileset": 0, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0}])");
    // Optional references written as null stay quiet.
    folder.Write("Mission", "SoundNulls", R"("tileset": 1, "missionGiver": null, "dlcSchismarRoomData": null,
        "requiredMissions": [], "randomSpawnConfig": null)");

    const auto objective = [](const std::string& events, const std::string& rewards) {
        return R"("primaryObjective": {"$type": "MissionObjective", "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents",
            "guid": "11111111-2222-4333-8444-555555555555", "dungeonEvents": [)" + events + R"(]}, "rewards": [)" + rewards + "]}";
    };
    struct Case {
        const char* type;
        const char* name;
        std::string fields;
        const char* field;
        const char* guid;
    };
    const Case cases[] = {
        {"Mission", "MissingRequired", R"("tileset": 1, "requiredMissions": ["aaaaaaaa-0000-4000-8000-000000000001"])",
         "requiredMissions", "aaaaaaaa-0000-4000-8000-000000000001"},
        {"Mission", "MissingGiver", R"("tileset": 1, "missionGiver": "aaaaaaaa-0000-4000-8000-000000000002")", "missionGiver",
         "aaaaaaaa-0000-4000-8000-000000000002"},
        {"Mission", "MissingObjectiveEvent", R"("tileset": 1, )" + objective(R"("aaaaaaaa-0000-4000-8000-000000000003")", ""),
         "dungeonEvents", "aaaaaaaa-0000-4000-8000-000000000003"},
        {"Mission", "MissingRewardBlueprint",
         R"("tileset": 1, )" + objective("", R"({"$type": "MissionRewardBlueprint", "overrideBlueprint": true,
            "overridedBlueprint": "aaaaaaaa-0000-4000-8000-000000000004"})"),
         "overridedBlueprint", "aaaaaaaa-0000-4000-8000-000000000004"},
        {"Mission", "MissingRewardTroop",
         R"("tileset": 1, )" + objective("", R"({"$type": "MissionRewardTroop", "overrideTroopBlueprint": true,
            "overridedTroopBlueprint": "aaaaaaaa-0000-4000-8000-000000000005"})"),
         "overridedTroopBlueprint", "aaaaaaaa-0000-4000-8000-000000000005"},
        {"Mission", "MissingArena", R"("tileset": 7, "isDlcSchismar": true, "dlcSchismarRoomData": "aaaaaaaa-0000-4000-8000-000000000006")",
         "dlcSchismarRoomData", "aaaaaaaa-0000-4000-8000-000000000006"},
        {"Mission", "MissingCinematic", R"("tileset": 1, "cinematicPrefab": "Cinematics/Nowhere")",
         "templates/Cinematics/Nowhere.json", "00000000-0000-4000-8000-000000000011"},
        {"MissionConfig", "ListMissingMission",
         R"("missions": ["00000000-0000-4000-8000-000000000001", "aaaaaaaa-0000-4000-8000-000000000007"])", "missions[1]",
         "aaaaaaaa-0000-4000-8000-000000000007"},
        // A room of a pool whose scene was never written: its fight could never load.
        {"RoomData", "RoomWithoutScene", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0}])",
         "scenes/RoomWithoutScene.json", ""},
    };
    for (const Case& c : cases) folder.Write(c.type, c.name, c.fields);
    const auto& result = folder.Load();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> pieces{std::string(c.name) + ".json", c.field};
        if (*c.guid) pieces.emplace_back(c.guid);
        EXPECT_TRUE(AnyErrorNames(result, pieces)) << ::testing::PrintToString(result.errors);
    }
    // The room's own GUID is named with it (the numbered GUIDs follow the order written).
    EXPECT_TRUE(AnyErrorNames(result, {"RoomWithoutScene.json", "00000000-0000-4000-8000-000000000013"}))
        << ::testing::PrintToString(result.errors);
    EXPECT_EQ(folder.registry.FindByName<Dungeon::Exploration::RoomData>("RoomWithoutScene"), nullptr);
    EXPECT_EQ(result.errors.size(), std::size(cases)) << ::testing::PrintToString(result.errors);

    for (const char* sound : {"Present", "ArenaWithScene", "MapOnlyTestRoom", "SoundNulls"}) {
        EXPECT_FALSE(folder.ErrorNames(sound)) << sound;
    }
    EXPECT_NE(folder.registry.FindByName<Dungeon::Exploration::RoomData>("MapOnlyTestRoom"), nullptr);
    const auto nulls = folder.registry.FindByName<Mission>("SoundNulls");
    ASSERT_NE(nulls, nullptr);
    EXPECT_EQ(nulls->missionGiver, nullptr);
    EXPECT_EQ(nulls->dlcSchismarRoomData, nullptr);
    // A mission whose cinematic is not there still loads, and starts without one.
    const auto uncinematic = folder.registry.FindByName<Mission>("MissingCinematic");
    ASSERT_NE(uncinematic, nullptr);
    EXPECT_TRUE(uncinematic->cinematicPrefab.empty());
    const auto list = folder.registry.FindByName<MissionConfig>("ListMissingMission");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->missions.size(), 2u);
    EXPECT_EQ(list->missions[0], folder.registry.FindByName<Mission>("Present"));
}

// The GUID texts a scene component's fields hold, each with its field, lists entry by entry.
struct NamedGuid {
    std::string field;
    Brasswick::Engine::Guid guid;
};
std::vector<NamedGuid> GuidFields(const nlohmann::json& fields)
{
    std::vector<NamedGuid> found;
    Brasswick::Engine::Guid guid;
    for (const auto& [field, value] : fields.items()) {
        if (value.is_string() && Brasswick::Engine::Guid::TryParse(value.get<std::string>(), guid)) found.push_back({field, guid});
        if (!value.is_array()) continue;
        for (const auto& entry : value) {
            if (entry.is_string() && Brasswick::Engine::Guid::TryParse(entry.get<std::string>(), guid)) found.push_back({field, guid});
        }
    }
    return found;
}

// What is tested: the shipped game's content as it starts a campaign.
// Actions: load the shipped folder alone; read the libraries of the configuration scene (the
//   story's lord, final and ending missions and boss rooms, the mission registry, the room pool).
// Expected: no load error (no reference naming what is not there, no room without its scene);
//   every GUID the libraries name is a shipped asset; the room pool holds no room of the test
//   tileset, and every test room is of that tileset, so no real mission draws one.
TEST(ContentReferenceTest, TheShippedContentNamesOnlyWhatItHolds)
{
    namespace fs = std::filesystem;
    GameContent shipped{CINDRAL_SOURCE_CONTENT_DIR};
    EXPECT_TRUE(shipped.result.Ok()) << ::testing::PrintToString(shipped.result.errors);

    std::ifstream file(fs::path(CINDRAL_SOURCE_CONTENT_DIR) / "scenes" / "Config.json");
    const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(config.is_discarded());
    std::vector<std::string> libraries;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object() && node.contains("type") && node.contains("fields") && node["type"].is_string()) {
            const std::string type = node["type"];
            if (type == "StoryLibrary" || type == "MissionLibrary" || type == "DungeonLibrary") {
                libraries.push_back(type);
                for (const NamedGuid& named : GuidFields(node["fields"])) {
                    const auto asset = shipped.registry.Find(named.guid);
                    EXPECT_NE(asset, nullptr) << "Config.json: " << type << "." << named.field << ": no asset with GUID "
                                              << named.guid.ToString();
                    const auto room = std::dynamic_pointer_cast<Dungeon::Exploration::RoomData>(asset);
                    if (type == "DungeonLibrary" && named.field == "roomsData" && room) {
                        EXPECT_NE(room->tileset, Dungeon::Exploration::Room::TILESET::TEST) << room->name << " is a test room in the pool";
                    }
                }
            }
        }
        if (node.is_structured()) {
            for (const auto& child : node) walk(child);
        }
    };
    walk(config);
    EXPECT_EQ(libraries.size(), 3u) << ::testing::PrintToString(libraries);

    int testRooms = 0;
    for (const auto& asset : shipped.registry.AllOfType("RoomData")) {
        const auto& room = static_cast<const Dungeon::Exploration::RoomData&>(*asset);
        if (room.name.rfind("Test", 0) != 0) continue;
        ++testRooms;
        EXPECT_EQ(room.tileset, Dungeon::Exploration::Room::TILESET::TEST) << room.name;
    }
    EXPECT_GT(testRooms, 0);
}

} // namespace
} // namespace Cindral::Hub
