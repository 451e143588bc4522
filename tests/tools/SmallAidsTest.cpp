/*
 * Checks how node styles hand out ids and fold together, and what the test-save scene does once it
 * runs. The style tests work on plain values and need no scene. The scene tests load Tool_TestSave
 * through the fixture, step it frame by frame, then look at the save manager, the written file and
 * a material. The id counter and the save manager are static, so tests put them in a known state
 * before relying on them.
 */
#include "ToolSceneFixture.h"

#include "config/SceneConfig.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "saves/SaveManager.h"
#include "tools/NodeStyle.h"
#include "tools/NodeStyleGroup.h"

#include <sstream>
#include <vector>

namespace ToolTests {
namespace {

using Cindral::Tools::NodeStyle;
using Cindral::Tools::NodeStyleGroup;

TEST(NodeStyleTest, StylesWithoutAnIdTakeOneTwoOneAndGivenOnesKeepTheirs)
{
    // The counter is shared by the whole process; starting it at 0 makes the ids below independent
    // of earlier tests. They alternate, so the third style gets 1 again, not 3.
    NodeStyle::idGiver = 0;
    const NodeStyle first, second, third;
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(third.id, 1);
    NodeStyle::idGiver = 0;
    const NodeStyle given(7);
    EXPECT_EQ(given.id, 7);
    EXPECT_FALSE(given.isColor);
    // Three floats choose the colour constructor, which fills in an alpha of 1.
    const NodeStyle coloured(0.2f, 0.4f, 0.6f);
    EXPECT_TRUE(coloured.isColor);
    EXPECT_EQ(coloured.color, (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

// What is tested: folding two group styles together, one case per branch.
TEST(NodeStyleGroupTest, CombiningTwoStylesFollowsWhichSideIsSet)
{
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Holds both inputs and the expected state of both sides, since the call can change either
    // one.
    struct Case {
        const char* what;
        NodeStyleGroup self;
        NodeStyleGroup other;
        int selfId, otherId;
        bool selfColour, otherColour;
        Engine::Color selfTint, otherTint;
    };
    // A side with id 0 and no colour counts as unset. In the third row id 4 meets blue with id 0:
    // this side keeps 4 and takes the blue, while the other stays at 0.
    const Case cases[] = {
        {"other unset copies this", NodeStyleGroup(3, "g", 0), NodeStyleGroup("g", 1), 3, 3, false, false, {}, {}},
        {"this unset copies other", NodeStyleGroup("g", 0), NodeStyleGroup("g", 1.0f, 0.0f, 0.0f, 1), 0, 0, true, true,
         red, red},
        {"other's colour wins", NodeStyleGroup(4, "g", 0), NodeStyleGroup("g", 0.0f, 0.0f, 1.0f, 1), 4, 0, true, true,
         blue, blue},
        {"this colour goes over", NodeStyleGroup("g", 1.0f, 0.0f, 0.0f, 0), NodeStyleGroup(5, "g", 1), 0, 5, true, true,
         red, red},
        {"two colourless: the second takes the first's id", NodeStyleGroup(2, "g", 0), NodeStyleGroup(6, "g", 1), 2, 2,
         false, false, {}, {}},
    };
    for (const Case& c : cases) {
        // The rows are const and combining writes to both sides, so each case works on copies.
        NodeStyleGroup self = c.self;
        NodeStyleGroup other = c.other;
        self.CombineValuesWith(other);
        EXPECT_EQ(self.id, c.selfId) << c.what;
        EXPECT_EQ(other.id, c.otherId) << c.what;
        EXPECT_EQ(self.isColor, c.selfColour) << c.what;
        EXPECT_EQ(other.isColor, c.otherColour) << c.what;
        EXPECT_EQ(self.color, c.selfTint) << c.what;
        EXPECT_EQ(other.color, c.otherTint) << c.what;
    }
}

class TestSaveSceneTest : public ToolSceneFixture {
protected:
    // Runs before the fixture's own destructor, so the campaign is unloaded while the application
    // is still up.
    ~TestSaveSceneTest() override { Cindral::Saves::SaveManager::Unload(); }
    std::size_t Loaded() { return app.Scenes().LoadedScenes().size(); }
};

class TestSaveStartTest : public TestSaveSceneTest, public ::testing::WithParamInterface<bool> {};

// What is tested: the test-save scene's start. Actions: open it with the configuration scenes
// already loaded (true), or on its own (false). Expected: a new campaign a frame after start,
// the configuration scenes loaded first only when missing.
TEST_P(TestSaveStartTest, ANewCampaignStartsOnceTheConfigurationScenesAreThere)
{
    const bool preloaded = GetParam();
    const std::string ui = Cindral::Boot::SceneConfig::CONFIG_UI_SCENE_NAME();
    // A campaign left by another test would break the null check after the first frame.
    Cindral::Saves::SaveManager::Unload();
    if (preloaded) {
        Load("Config");
        Load(ui);
    }
    Load("Tool_TestSave");
    // Counted with the tool scene already in, so any growth comes from its start: two scenes when
    // on its own, none when both were there, which also rules out a second load.
    const std::size_t before = Loaded();
    Frames(1);
    EXPECT_EQ(Cindral::Saves::SaveManager::Get(), nullptr) << "the campaign waits a frame";
    EXPECT_TRUE(app.Scenes().IsLoaded("Config"));
    EXPECT_TRUE(app.Scenes().IsLoaded(ui));
    EXPECT_EQ(Loaded(), preloaded ? before : before + 2);
    Frames(1);
    EXPECT_NE(Cindral::Saves::SaveManager::Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Preloaded, TestSaveStartTest, ::testing::Bool());

// What is tested: the sample objects of the test-save scene.
// Expected: Saved_data.csv holds "Name,ID,Income", ten rows "<name>i,i,$n" with n from 5000 to
// 9999 and one empty line; the prop's material carries its "Lumivellslider" value every frame.
TEST_F(TestSaveSceneTest, TheSampleListAndThePropValueAreWritten)
{
    Engine::Scene* scene = Load("Tool_TestSave");
    ASSERT_NE(scene, nullptr);
    Frames(3);
    std::istringstream lines(ReadText(DataDir() / "Saved_data.csv"));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "Name,ID,Income");
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(std::getline(lines, line)) << i;
        const std::string prefix = "Talwen" + std::to_string(i) + "," + std::to_string(i) + ",$";
        // Searching from position 0 backwards matches only at the start of the line. The assertion
        // stops the test before substr could run past a short line.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        // For "Talwen3,3,$7421" this reads 7421.
        const int income = std::stoi(line.substr(prefix.size()));
        EXPECT_GE(income, 5000);
        EXPECT_LT(income, 10000);
    }
    // Reading an empty line here takes a second newline after the one that ends the last row.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(std::getline(lines, line)) << "nothing after the empty line";

    auto* renderer = Object(scene, "LumivellProp")->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Clearing the value first shows that the 0.5 was written during the next frame and isn't left
    // over from the start.
    renderer->GetMaterial()->SetFloat("Lumivellslider", 0.0f);
    Frames(1);
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("Lumivellslider"), 0.5f);
}

} // namespace
} // namespace ToolTests
