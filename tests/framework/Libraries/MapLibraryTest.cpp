/*
 * Checks a map library read from a scene: the pieces and pattern it loads, its random picks, and
 * the errors for malformed fields. The fixture loads content and a test scene, ticks once and
 * takes the library instance that results. The pick tests run one table over three lists and
 * compare picks with a replayed draw from the shared generator. The error tests feed JSON straight
 * to LoadFields on a library of their own, expecting a ContentError that names the field.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/Libraries/MapLibrary.h"
#include "platform/content/ContentAsset.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Brasswick::Libraries {
namespace {

using Engine::Random;
using ::testing::ElementsAre;

// A null asset becomes a visible marker, so a failed comparison shows it instead of crashing.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Engine::ContentAsset>>& assets)
{
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(asset ? asset->name : std::string("<null>"));
    return names;
}

class MapLibraryTest : public ::testing::Test {
protected:
    MapLibraryTest()
    {
        // Component types are registered before the scene that uses them is loaded, and the
        // instance is read after the first tick.
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_NE(app.Scenes().LoadScene("TestMapLibrary"), nullptr);
        app.Tick();
        map = MapLibrary::Instance();
    }
    ~MapLibraryTest() override
    {
        // The application shuts down while content still exists; then the generator, shared by the
        // whole process, gets back the state it had before this test.
        app.Shutdown();
        Random::SetState(saved);
    }

    // Initialised ahead of content and app, so it holds the state from before either could draw.
    const Engine::RandomState saved = Random::GetState();
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    const MapLibrary* map = nullptr;
};

TEST_F(MapLibraryTest, LoadsItsPiecesAndPatternFromTheScene)
{
    ASSERT_NE(map, nullptr);
    EXPECT_THAT(map->gridTiles, ElementsAre("Map/GridTile_Plain", "Map/GridTile_Cracked", "Map/GridTile_Grate",
                                            "Map/GridTile_Rubble"));
    // The shapes are the content's assets themselves, found by GUID.
    EXPECT_THAT(Names(map->roomShapes), ElementsAre("RoomShape_Single", "RoomShape_Square", "RoomShape_L"));
    // Compares pointers: the entry is the registry's object, not an equal copy.
    EXPECT_EQ(map->roomShapes[1], content.registry.FindByName("RoomShape", "RoomShape_Square"));
    EXPECT_THAT(Names(map->columnShapes), ElementsAre("ColumnShape_Plain"));
    EXPECT_EQ(map->roomTile, "Map/RoomTile");
    EXPECT_EQ(map->roadLine, "Map/RoadLine");
    EXPECT_EQ(map->roadCorner, "Map/RoadCorner");
    EXPECT_EQ(map->prBridgeStart, "Map/BridgeStart");
    EXPECT_EQ(map->prBridgeMiddle, "Map/BridgeMiddle");
    EXPECT_EQ(map->prBridgeBroken, "Map/BridgeBroken");
    EXPECT_EQ(map->prBridgeEnd, "Map/BridgeEnd");

    // Row r is the scene's string r: the first row is all set, the last only at its end, and
    // the rows between are not symmetric with the columns there.
    int set = 0;
    for (const auto& row : map->pattern)
        for (bool cell : row) set += cell ? 1 : 0;
    EXPECT_EQ(set, 61);
    // Cell 0,3 is set and 3,0 is not, so reading rows as columns would fail here even though the
    // total of 61 would still match.
    EXPECT_TRUE(map->pattern[0][3]);
    EXPECT_FALSE(map->pattern[3][0]);
    EXPECT_TRUE(map->pattern[15][15]);
    EXPECT_FALSE(map->pattern[15][0]);
    EXPECT_TRUE(map->pattern[1][6]);
    EXPECT_FALSE(map->pattern[1][0]);
}

// Brings the three pickers to one form, an optional text plus the list it must come from, so the
// tests below can loop over them.
struct Pick {
    const char* name;
    std::function<std::optional<std::string>(const MapLibrary&)> pick;
    std::function<std::vector<std::string>(const MapLibrary&)> list;
};

const Pick kPicks[] = {
    {"GetRandomGridTile", &MapLibrary::GetRandomGridTile, [](const MapLibrary& m) { return m.gridTiles; }},
    {"GetRandomRoomShape",
     [](const MapLibrary& m) {
         // A null shape becomes nullopt, matching what the tile picker returns for an empty list.
         auto shape = m.GetRandomRoomShape();
         return shape ? std::optional<std::string>(shape->name) : std::nullopt;
     },
     [](const MapLibrary& m) { return Names(m.roomShapes); }},
    {"GetRandomColumnShape",
     [](const MapLibrary& m) {
         auto shape = m.GetRandomColumnShape();
         return shape ? std::optional<std::string>(shape->name) : std::nullopt;
     },
     [](const MapLibrary& m) { return Names(m.columnShapes); }},
};

TEST_F(MapLibraryTest, EachPickIsOneUniformDrawOfTheSharedGenerator)
{
    ASSERT_NE(map, nullptr);
    for (const Pick& c : kPicks) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> list = c.list(*map);
        ASSERT_FALSE(list.empty());

        // The same draw, and only it, as Random::Range(0, length) from the same state.
        Random::InitState(9);
        for (int i = 0; i < 50; ++i) {
            const Engine::RandomState before = Random::GetState();
            const std::optional<std::string> picked = c.pick(*map);
            const Engine::RandomState after = Random::GetState();
            // Rewinds to the state before the pick and repeats the draw by hand. Equal end states
            // show that the pick advanced the generator just as far, even for the single column
            // shape, where the index can only be 0.
            Random::SetState(before);
            const int index = Random::Range(0, static_cast<int>(list.size()));
            ASSERT_EQ(Random::GetState(), after) << "pick " << i;
            ASSERT_EQ(picked, list[static_cast<std::size_t>(index)]) << "pick " << i;
        }

        // Every entry comes up about equally often.
        std::map<std::string, int> seen;
        // Four tiles make 4800 picks, about 1200 each, and the band allows fewer than 150 either
        // way. The sequence continues from the fixed seed, so the counts repeat from run to run.
        const int picks = 1200 * static_cast<int>(list.size());
        for (int i = 0; i < picks; ++i) ++seen[*c.pick(*map)];
        ASSERT_EQ(seen.size(), list.size());
        for (const auto& [entry, count] : seen) {
            EXPECT_GT(count, 1050) << entry;
            EXPECT_LT(count, 1350) << entry;
        }
    }
}

TEST_F(MapLibraryTest, AnEmptyListAnswersNoneWithoutADraw)
{
    MapLibrary empty;
    // gridTiles is present but empty while both shape lists are absent, so both ways of having no
    // entries are covered.
    empty.LoadFields(Engine::FieldReader(nlohmann::json{{"gridTiles", nlohmann::json::array()}}, "map"));
    Random::InitState(4);
    const Engine::RandomState before = Random::GetState();
    for (const Pick& c : kPicks) EXPECT_EQ(c.pick(empty), std::nullopt) << c.name;
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(MapLibraryTest, APatternOfTheWrongShapeIsAContentErrorNamingTheField)
{
    const std::string row(16, '0');
    std::vector<std::string> tooFew(15, row);
    std::vector<std::string> tooMany(17, row);
    std::vector<std::string> shortRow(16, row);
    shortRow[4] = std::string(15, '1');
    std::vector<std::string> longRow(16, row);
    longRow[15] = std::string(17, '1');
    std::vector<std::string> badCharacter(16, row);
    badCharacter[2][7] = 'x';
    nlohmann::json notText = nlohmann::json(std::vector<std::string>(16, row));
    notText[3] = nlohmann::json::array({true, false});
    // The first six cases each depart in one respect from 16 rows of 16 characters, 0 or 1. The
    // last two are no list at all, and an explicit null is an error where a missing field is
    // accepted.
    const struct {
        const char* name;
        nlohmann::json pattern;
    } cases[] = {
        {"15 rows", tooFew},
        {"17 rows", tooMany},
        {"a short row", shortRow},
        {"a long row", longRow},
        {"a character other than 0 and 1", badCharacter},
        {"a row that is not text", notText},
        {"not a list", "1111"},
        {"null", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapLibrary library;
        try {
            library.LoadFields(Engine::FieldReader(nlohmann::json{{"pattern", c.pattern}}, "map"));
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("'pattern'"), std::string::npos) << error.what();
        }
    }
}

TEST_F(MapLibraryTest, AShapeEntryThatIsNoShapeOfThatKindFailsTheComponentNamingTheField)
{
    // Real GUIDs from the content let the wrong-kind cases resolve to an asset, so the failure is
    // about its type.
    const std::string square = content.registry.FindByName("RoomShape", "RoomShape_Square")->guid.ToString();
    const std::string column = content.registry.FindByName("ColumnShape", "ColumnShape_Plain")->guid.ToString();
    const std::string unknown = "0badc0de-0000-4000-8000-000000000000";
    // Entry numbers count from 0: the unknown GUID stands second and is reported as entry 1.
    const struct {
        const char* name;
        const char* field;
        std::vector<std::string> entries;
        const char* problem;
    } cases[] = {
        {"an unknown room shape", "roomShapes", {square, unknown}, "entry 1 names no asset"},
        {"a column among the room shapes", "roomShapes", {column}, "is a ColumnShape, not a RoomShape"},
        {"a room shape among the columns", "columnShapes", {square}, "is a RoomShape, not a ColumnShape"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapLibrary library;
        try {
            library.LoadFields(Engine::FieldReader(nlohmann::json{{c.field, c.entries}}, "map"));
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ContentError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(std::string("'") + c.field + "'"), std::string::npos) << text;
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace Brasswick::Libraries
