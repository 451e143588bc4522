/*
 * Drives DungeonLibrary, a component published through a static Instance, mostly by loading
 * content scenes into an Application and reading the published library back. The fixture sets up
 * the log, content and application, and its Load gives a test the library its scene published.
 * Lookups are compared with tables of expected room names, where an absent list and a present one
 * are separate outcomes. One test fills a library by hand to control when it initialises, and the
 * last writes its own scene files to check that loading rejects certain room pools.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "entities/Player.h"
#include "entities/RagdollConfig.h"
#include "entities/VexilUnitOrderConfig.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Libraries {
namespace {

using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomData;
using TILESET = Room::TILESET;
using TYPE = Room::TYPE;

// Keeps list order and duplicates, so comparing the result checks order as well as membership.
// Each entry is dereferenced and must not be null.
std::vector<std::string> Names(const DungeonLibrary::RoomList& rooms)
{
    std::vector<std::string> names;
    for (const auto& room : rooms) names.push_back(room->name);
    return names;
}

// A dungeon registry that records, when it initialises, whether it is already published.
class PublishingProbeLibrary : public DungeonLibrary {
public:
    bool publishedAtInitialize = false;

protected:
    void Initialize() override
    {
        // Sampled before the base Initialize runs, so a true value means publication came earlier
        // and was not done by that call.
        publishedAtInitialize = DungeonLibrary::Instance() == this;
        DungeonLibrary::Initialize();
    }
};

// Members are destroyed in reverse order: the application goes first, while the log and content it
// ran with still exist. The scene pointer is only borrowed from the application.
class DungeonLibraryTest : public ::testing::Test {
protected:
    DungeonLibraryTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        // Scene files name components by type string, so the probe has to be registered before
        // Load reads a scene that uses it.
        EXPECT_TRUE(app.Components().Register<PublishingProbeLibrary>("PublishingProbeLibrary"));
    }

    // Returns whatever is published after one tick, which may be null, so callers that dereference
    // it assert first. A failed load is recorded with EXPECT because ASSERT macros cannot be used
    // in a function that returns a value.
    DungeonLibrary* Load(const char* sceneName)
    {
        scene = app.Scenes().LoadScene(sceneName);
        EXPECT_NE(scene, nullptr) << sceneName;
        app.Tick();
        return DungeonLibrary::Instance();
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

TEST_F(DungeonLibraryTest, PublishedBeforeInitializeAndClearedWhenDestroyed)
{
    // Instance outlives a single test, so within one process this also relies on earlier libraries
    // having cleared it when they were destroyed.
    EXPECT_EQ(DungeonLibrary::Instance(), nullptr) << "read before its scene has loaded";
    Load("TestLibraryPublishing");
    const auto roots = scene->GetRootGameObjects();
    // Fatal on mismatch, because the next lines index both roots.
    ASSERT_EQ(roots.size(), 2u);
    auto* first = roots[0]->GetComponent<PublishingProbeLibrary>();
    auto* second = roots[1]->GetComponent<PublishingProbeLibrary>();
    EXPECT_TRUE(first->publishedAtInitialize);
    EXPECT_TRUE(second->publishedAtInitialize);
    EXPECT_EQ(DungeonLibrary::Instance(), second) << "the last one woken";

    // A registry that is no longer published leaves Instance alone; the published one clears it.
    Engine::GameObject::Destroy(roots[0]);
    // The effect of Destroy is checked after a tick; from here on the first pointer must not be
    // used.
    app.Tick();
    EXPECT_EQ(DungeonLibrary::Instance(), second);
    Engine::GameObject::Destroy(roots[1]);
    app.Tick();
    EXPECT_EQ(DungeonLibrary::Instance(), nullptr);
}

TEST_F(DungeonLibraryTest, FieldsAndRoomIndexInRegistryOrder)
{
    DungeonLibrary* dungeon = Load("TestDungeonLibrary");
    ASSERT_NE(dungeon, nullptr);
    using namespace Cindral::Dungeon;
    ASSERT_EQ(dungeon->players.size(), 2u);
    EXPECT_EQ(dungeon->players[0], content.Named<Entities::Player>("Player_Cindral"));
    EXPECT_EQ(dungeon->players[1], content.Named<Entities::Player>("Player_Vexil"));
    EXPECT_EQ(dungeon->unitOrder, content.Named<Entities::VexilUnitOrderConfig>("VexilUnitOrder_Default"));
    EXPECT_EQ(dungeon->ragdollConfig, content.Named<Entities::RagdollConfig>("Ragdoll_Default"));
    EXPECT_EQ(dungeon->GetDefaultSpawnConfig(), content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default"));
    ASSERT_TRUE(dungeon->roomsData.has_value());
    // The lists expected below add up to this total: 3 Sethnar fights, 1 Sethnar lord, 2 Morkhal
    // fights and 1 test fight make 7, so no room is left out of the index.
    EXPECT_EQ(dungeon->roomsData->size(), 7u);

    EXPECT_EQ(dungeon->tilesets.size(), 3u);
    const struct {
        TILESET tileset;
        TYPE type;
        std::optional<std::vector<std::string>> rooms;  // none: Get answers null
    } cases[] = {
        {TILESET::SETHNAR, TYPE::FIGHT, {{"Sethnar_Fight_02", "Sethnar_Fight_01", "Sethnar_Fight_03"}}},
        {TILESET::SETHNAR, TYPE::LORD, {{"Sethnar_Lord_01"}}},
        {TILESET::MORKHAL, TYPE::FIGHT, {{"Morkhal_Fight_02", "Morkhal_Fight_01"}}},
        {TILESET::MORKHAL, TYPE::LORD, std::nullopt},  // no such type
        {TILESET::TIRZHEL, TYPE::FIGHT, std::nullopt},  // no such tileset
        {TILESET::TEST, TYPE::FIGHT, {{"TestRoomLateFight"}}},
    };
    for (const auto& c : cases) {
        const DungeonLibrary::RoomList* rooms = dungeon->Get(c.tileset, c.type);
        const std::string label = std::to_string(static_cast<int>(c.tileset)) + "/" + std::to_string(static_cast<int>(c.type));
        // A missing tileset and a missing type both answer null, and the continue keeps the null
        // list from being dereferenced below.
        if (!c.rooms) {
            EXPECT_EQ(rooms, nullptr) << label;
            continue;
        }
        ASSERT_NE(rooms, nullptr) << label;
        // Fight_02 is expected ahead of Fight_01, so an index sorted by name would fail here.
        EXPECT_EQ(Names(*rooms), *c.rooms) << label;
        // The registry's own list, not a copy: the same list on every call, held by the index.
        EXPECT_EQ(rooms, dungeon->Get(c.tileset, c.type)) << label;
        EXPECT_EQ(rooms, &dungeon->tilesets.at(c.tileset).roomsByType.at(c.type)) << label;
    }
    EXPECT_EQ(dungeon->Get(TILESET::SETHNAR, TYPE::FIGHT)->front(), content.Named<RoomData>("Sethnar_Fight_02"));
    // Counted after the lookups, so asking for an absent tileset or type must not log an error
    // either.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(DungeonLibraryTest, GetAvailableKeepsPlayableRoomsOrAllOfThem)
{
    DungeonLibrary* dungeon = Load("TestDungeonLibrary");
    ASSERT_NE(dungeon, nullptr);
    // Sethnar fights in registry order: Fight_02 (needs 40), Fight_01 (a free template),
    // Fight_03 (its free template is a test one; the other needs 60). Morkhal fights: each with
    // a free template. The test tileset's one fight needs 50.
    const struct {
        const char* label;
        TILESET tileset;
        TYPE type;
        // The requirement is inclusive: 40 admits the room that needs 40, and 60 the template that
        // needs 60. At 49 the test tileset's only fight, needing 50, does not qualify, so the
        // whole list comes back instead of an empty one.
        int awakening;
        std::optional<std::vector<std::string>> rooms;
    } cases[] = {
        {"all qualify", TILESET::SETHNAR, TYPE::FIGHT, 60, {{"Sethnar_Fight_02", "Sethnar_Fight_01", "Sethnar_Fight_03"}}},
        {"some qualify", TILESET::SETHNAR, TYPE::FIGHT, 40, {{"Sethnar_Fight_02", "Sethnar_Fight_01"}}},
        {"one qualifies", TILESET::SETHNAR, TYPE::FIGHT, 0, {{"Sethnar_Fight_01"}}},
        {"free layouts qualify", TILESET::MORKHAL, TYPE::FIGHT, 0, {{"Morkhal_Fight_02", "Morkhal_Fight_01"}}},
        {"none qualify", TILESET::TEST, TYPE::FIGHT, 49, {{"TestRoomLateFight"}}},
        {"no rooms of that type", TILESET::MORKHAL, TYPE::BOSS, 100, std::nullopt},
        {"no such tileset", TILESET::STARHOLD, TYPE::FIGHT, 100, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rooms = dungeon->GetAvailable(c.tileset, c.type, c.awakening);
        // Presence must agree before both optionals are dereferenced. No value means there is no
        // list to choose from, which differs from a list where nothing qualifies.
        ASSERT_EQ(rooms.has_value(), c.rooms.has_value()) << c.label;
        if (rooms) {
            EXPECT_EQ(Names(*rooms), *c.rooms) << c.label;
        }
    }
}

// A second Initialize does not index the rooms again.
class ReinitializedDungeonLibrary : public DungeonLibrary {
public:
    using DungeonLibrary::Initialize;
};

TEST_F(DungeonLibraryTest, IndexIsBuiltOnce)
{
    ReinitializedDungeonLibrary dungeon;
    // Set before the first Initialize, which builds the index from it. Indexing twice would give
    // four names, 01, 02, 01, 02, instead of two.
    dungeon.roomsData = DungeonLibrary::RoomList{content.Named<RoomData>("Sethnar_Fight_01"),
                                                 content.Named<RoomData>("Sethnar_Fight_02")};
    dungeon.Initialize();
    dungeon.Initialize();
    ASSERT_NE(dungeon.Get(TILESET::SETHNAR, TYPE::FIGHT), nullptr);
    EXPECT_EQ(Names(*dungeon.Get(TILESET::SETHNAR, TYPE::FIGHT)),
              (std::vector<std::string>{"Sethnar_Fight_01", "Sethnar_Fight_02"}));
}

TEST_F(DungeonLibraryTest, WithoutFieldsEveryLookupAnswersNone)
{
    DungeonLibrary* dungeon = Load("TestLibrariesWithoutFields");
    ASSERT_NE(dungeon, nullptr);
    EXPECT_TRUE(dungeon->players.empty());
    EXPECT_EQ(dungeon->unitOrder, nullptr);
    EXPECT_EQ(dungeon->ragdollConfig, nullptr);
    EXPECT_EQ(dungeon->GetDefaultSpawnConfig(), nullptr);
    // An absent pool is accepted and leaves lookups without an answer, whereas a pool that is
    // present but empty makes the scene fail to load, as the pool test below shows.
    EXPECT_FALSE(dungeon->roomsData.has_value());
    EXPECT_EQ(dungeon->Get(TILESET::SETHNAR, TYPE::FIGHT), nullptr);
    EXPECT_FALSE(dungeon->GetAvailable(TILESET::SETHNAR, TYPE::FIGHT, 0).has_value());
    // Passes simply by returning when there are no rooms to gather.
    dungeon->GatherRoomsAssets();
}

// A room pool that holds no fight room is found when its scene loads, naming the scene and the
// field, not when the first fight room is drawn from it.
TEST(DungeonLibraryPoolTest, APoolWithoutAFightRoomFailsTheSceneNamingTheField)
{
    LogCapture log;
    GameContent content;
    // Declared before the application rooted in it, so the folder outlives that application.
    TemporaryFolder folder;
    const auto scenes = folder.Path() / "scenes";
    std::filesystem::create_directories(scenes);
    // A real room's guid lets the pool hold a valid entry, so the second case fails on the room's
    // type and not on an unresolved reference.
    const std::string lord = content.Named<RoomData>("Sethnar_Lord_01")->guid.ToString();
    const struct {
        const char* scene;
        // JSON array text, spliced unchanged into the scene file as the value of roomsData.
        std::string pool;
        const char* cause;
    } cases[] = {
        {"EmptyPool", "[]", "the room pool is empty"},
        {"LordOnlyPool", "[\"" + lord + "\"]", "the room pool holds no fight room"},
    };
    Engine::Application isolated{folder.Path()};
    EXPECT_TRUE(GameContent::RegisterComponents(isolated.Components()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before LoadScene reads it. A named stream could still hold the text in
        // its buffer.
        std::ofstream(scenes / (std::string(c.scene) + ".json"))
            << R"({ "objects": [ { "name": "DungeonLibrary", "components": [ { "type": "DungeonLibrary", "fields": { "roomsData": )"
            << c.pool << " } } ] } ] }";
        std::string error;
        EXPECT_EQ(isolated.Scenes().LoadScene(c.scene, Engine::LoadSceneMode::Single, &error), nullptr);
        // Substring searches pin the scene, field and cause while leaving the rest of the message
        // free to change.
        EXPECT_NE(error.find("scene '" + std::string(c.scene) + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("field 'roomsData': " + std::string(c.cause)), std::string::npos) << error;
    }
}

} // namespace
} // namespace Brasswick::Libraries
