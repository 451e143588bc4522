/*
 * Checks the mapping between layer names and indices, first through the Physics functions and then
 * on separate LayerTable objects fed with broken files. Failure shows in the return value, which
 * is -1 for a name, an empty string for an index and false for a load, and the tests also count
 * the log messages that go with it.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/LayerTable.h"

#include "support/TestFiles.h"

#include <set>

namespace PhysicsTests {

namespace {

class LayerTableTest : public PhysicsFixture {};

} // namespace

TEST_F(LayerTableTest, ContentNamesEveryLayerTheGameAsksFor)
{
    const char* names[] = {"Default", "IgnoreRaycast", "UI", "GameBG", "GameObj", "HUD", "Ground", "NotWalkable",
                           "Hole", "Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4", "Fade", "CameraWall", "Ragdoll"};
    std::set<int> seen;
    for (const char* name : names) {
        const int layer = Physics::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(Physics::LayerToName(layer), name);
        EXPECT_TRUE(seen.insert(layer).second) << name << " shares an index";
    }
    EXPECT_EQ(Physics::NameToLayer("Default"), 0);
    // The default ray-cast mask leaves out exactly the "IgnoreRaycast" layer.
    EXPECT_EQ(Physics::kDefaultRaycastLayers, ~(1 << Physics::NameToLayer("IgnoreRaycast")));
    EXPECT_EQ(Physics::GetMask({"Obstacle1", "Obstacle3"}),
              (1 << Physics::NameToLayer("Obstacle1")) | (1 << Physics::NameToLayer("Obstacle3")));
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

TEST_F(LayerTableTest, MissingLayerIsMinusOneWithAMessageAndAnEmptyMask)
{
    EXPECT_EQ(Physics::NameToLayer("Lava"), -1);
    EXPECT_EQ(Physics::GetMask({"Lava"}), 0);
    EXPECT_EQ(log.Count(LogType::Warning, {"no layer named \"Lava\""}), 1);  // once per name
    // An unknown name adds no bit and leaves the known ones in place; its -1 must not reach the
    // shift.
    EXPECT_EQ(Physics::GetMask({"Lava", "Ground"}), 1 << Physics::NameToLayer("Ground"));
    EXPECT_EQ(Physics::NameToLayer(""), -1);
    // Indices run from 0 to 31, one for each bit of a mask, so these two lie just outside either
    // end.
    EXPECT_EQ(Physics::LayerToName(-1), "");
    EXPECT_EQ(Physics::LayerToName(32), "");
}

TEST_F(LayerTableTest, BrokenFilesLeaveOnlyDefault)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    std::string tooMany = R"({"layers": [)";
    // Gives "L0" to "L32": 33 distinct, well-formed names, so only their number can be refused.
    for (int i = 0; i < 33; ++i) tooMany += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
    tooMany += "]}";
    const Case cases[] = {
        {"not json", "{ layers", "not a JSON object"},
        {"no array", R"({"layers": {"0": "Default"}})", "not an array"},
        {"33 layers", tooMany, "more than 32"},
        {"number name", R"({"layers": ["Default", 7]})", "layer 1 is not a string"},
        {"twice", R"({"layers": ["Default", "Ground", "Ground"]})", "\"Ground\" is used twice"},
        {"long name", R"({"layers": [")" + std::string(65, 'x') + "\"]}", "over 64"},
    };
    for (const Case& c : cases) {
        const auto file = folder.Path() / "layers.json";
        WriteText(file, c.text);
        LayerTable table;
        // A good table comes first so that the failed load has something to drop: afterwards
        // "Ground" must be gone while "Default" still answers 0.
        ASSERT_TRUE(table.Parse(R"({"layers": ["Default", "Ground"]})", "setup"));
        EXPECT_FALSE(table.Load(file)) << c.name;
        // The cases share one file name and one log, so a count of 1 relies on each case having
        // its own message text.
        EXPECT_EQ(log.Count(LogType::Error, {"layers.json", c.message}), 1) << c.name;
        EXPECT_EQ(table.NameToLayer("Default"), 0) << c.name;
        EXPECT_EQ(table.NameToLayer("Ground"), -1) << c.name;
    }
    LayerTable missing;
    EXPECT_FALSE(missing.Load(folder.Path() / "absent.json"));
    EXPECT_EQ(log.Count(LogType::Error, {"absent.json"}), 1);
}

} // namespace PhysicsTests
