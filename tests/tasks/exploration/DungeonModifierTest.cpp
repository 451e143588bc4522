/*
 * Checks how dungeon modifiers are drawn, loaded and illustrated, and pins the side arithmetic and
 * constants of DungeonConfig. The draw tests replace the engine's random source with a scripted
 * one, call GetRandomModifier, then ask the script whether its expected draws were used up.
 * Content comes either from the shipped definitions or from small definitions written into a
 * temporary registry, so both good and broken data pass through the real loader. The fixture
 * restores the random source after each test, because that source is shared by the whole process.
 */
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "support/ShippedScene.h"

#include "platform/core/Random.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/exploration/DungeonConfig.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/DungeonModifierConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

class DungeonModifierTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early, so a scripted source never stays installed
    // for the next test.
    ~DungeonModifierTest() override { Engine::Random::ResetSource(); }

    // Installs a new source holding these draws and returns it, so the test can query the same
    // object the engine draws from. A later call replaces the earlier source.
    std::shared_ptr<ScriptedRandom> Script(std::vector<ScriptedRandom::Draw> draws)
    {
        auto source = std::make_shared<ScriptedRandom>(std::move(draws));
        Engine::Random::SetSource(source);
        return source;
    }

    // Built before the test body runs, so messages logged while content loads are counted too.
    LogCapture log;
};

// The shipped configuration: each level draws from its own list, the index from [0, count);
// a level with no list draws nothing.
TEST_F(DungeonModifierTest, EachLevelDrawsFromItsOwnList)
{
    GameContent content;
    ASSERT_FALSE(AnyErrorNames(content.result, {"DungeonModifier"})) << ::testing::PrintToString(content.result.errors);
    auto config = content.Named<DungeonModifierConfig>("DungeonModifierConfig_Default");
    ASSERT_NE(config, nullptr);
    using D = ScriptedRandom;
    // Level 1 has two rows because its list holds two modifiers: Int(0, 2, 1) expects a draw from
    // [0, 2) and answers 1, which picks the second, DungeonModifier_WatchfulDark. Levels 0 and 8
    // lie just outside the levels that have a list.
    const struct {
        int level;
        std::vector<D::Draw> draws;
        const char* expected;  // null: no modifier
    } cases[] = {
        {1, {D::Int(0, 2, 0)}, "DungeonModifier_RestlessDead"},
        {1, {D::Int(0, 2, 1)}, "DungeonModifier_WatchfulDark"},
        {2, {D::Int(0, 1, 0)}, "DungeonModifier_IronResolve"},
        {3, {D::Int(0, 1, 0)}, "DungeonModifier_DrainedMinds"},
        {4, {D::Int(0, 1, 0)}, "DungeonModifier_WakingHost"},
        {5, {D::Int(0, 1, 0)}, "DungeonModifier_SilentHalls"},
        {6, {D::Int(0, 1, 0)}, "DungeonModifier_WarHost"},
        {7, {D::Int(0, 1, 0)}, "DungeonModifier_TombAblaze"},
        {0, {}, nullptr},
        {8, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.draws.empty() ? "" : " " + c.draws[0].kind));
        // A fresh script for each row, so an unused draw is reported under its own level and
        // cannot feed the next one.
        auto source = Script(c.draws);
        auto drawn = config->GetRandomModifier(static_cast<AWAKE_LEVEL>(c.level));
        // Checked before the null branch, so the rows without a modifier are held to their empty
        // script as well.
        EXPECT_TRUE(source->Done()) << source->Report();
        if (!c.expected) {
            EXPECT_EQ(drawn, nullptr);
            continue;
        }
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->name, c.expected);
        EXPECT_EQ(drawn, content.Named<DungeonModifier>(c.expected)) << "the loaded asset itself";
        // Must stop the test on failure, since the next line reads element 0.
        ASSERT_EQ(drawn->vexilsBuffs.size(), 1u) << "one side-wide enemy buff";
        EXPECT_NE(drawn->vexilsBuffs[0], nullptr);
    }
    // Covers levels 0 and 8 too: a level with no list is answered quietly, unlike a list left
    // empty.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// A list the content left empty answers null, says which asset and list, and draws nothing.
TEST_F(DungeonModifierTest, AnEmptyLevelListGivesNoModifierAndNamesTheList)
{
    DefinitionFolder folder;
    // Only modifierLevel1 is written, while level 3 is asked for below, so the case covers a list
    // absent from the definition.
    folder.Write("DungeonModifierConfig", "Modifiers_Sparse", R"("modifierLevel1": [])");
    // An empty list is no load error; it is reported only when a modifier is drawn from it.
    ASSERT_TRUE(folder.Load().Ok()) << ::testing::PrintToString(folder.result.errors);
    auto config = folder.registry.FindByName<DungeonModifierConfig>("Modifiers_Sparse");
    ASSERT_NE(config, nullptr);
    auto source = Script({});
    EXPECT_EQ(config->GetRandomModifier(AWAKE_LEVEL::LEVEL_3), nullptr);
    EXPECT_TRUE(source->Done()) << source->Report();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Modifiers_Sparse", "modifierLevel3"}), 1);
}

// A modifier naming a buff or a picture that is not there is a load error naming the file and
// the field, and the asset is dropped rather than put in force with part of its buffs or drawn
// with a blank icon.
TEST_F(DungeonModifierTest, AModifierWithAMissingBuffOrPictureIsDropped)
{
    DefinitionFolder folder;
    // Each definition has one bad reference: here a well-formed id that no asset in this folder
    // carries, below a picture path with no file behind it.
    folder.Write("DungeonModifier", "DungeonModifier_Broken",
                 R"("description": "Modifiers/Broken", "vexilsBuffs": ["00000000-0000-4000-8000-00000000dead"])");
    folder.Write("DungeonModifier", "DungeonModifier_Unpictured",
                 R"("description": "Modifiers/Unpictured", "icon": "pictures/nowhere.png", "vexilsBuffs": [])");
    folder.Load();
    for (const auto& [name, field] : {std::pair{"DungeonModifier_Broken", "vexilsBuffs"},
                                      std::pair{"DungeonModifier_Unpictured", "icon"}}) {
        EXPECT_TRUE(AnyErrorNames(folder.result, {std::string(name) + ".json", field}))
            << ::testing::PrintToString(folder.result.errors);
        EXPECT_EQ(folder.registry.FindByName<DungeonModifier>(name), nullptr) << name;
    }
}

// Every shipped modifier shows a picture of its own on the gauge's buttons and the awakening
// panel.
TEST_F(DungeonModifierTest, EveryShippedModifierHasAPictureOfItsOwn)
{
    GameContent content(CINDRAL_SOURCE_CONTENT_DIR);
    const auto& modifiers = content.registry.AllOfType("DungeonModifier");
    // Without this, an empty registry would pass the loop below unchecked.
    ASSERT_FALSE(modifiers.empty());
    std::set<std::string> pictures;
    for (const auto& asset : modifiers) {
        const auto* modifier = dynamic_cast<const DungeonModifier*>(asset.get());
        ASSERT_NE(modifier, nullptr);
        EXPECT_FALSE(modifier->icon.empty()) << modifier->name;
        // Icon paths are relative to the content root, the same directory the content was loaded
        // from.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CINDRAL_SOURCE_CONTENT_DIR) / modifier->icon))
            << modifier->name << ": " << modifier->icon;
        // insert reports false for a path already in the set, so the second modifier using a
        // picture is the one named.
        EXPECT_TRUE(pictures.insert(modifier->icon).second) << modifier->name << " shares its picture";
    }
}

// The mission registry of the shipped configuration scene names the shipped modifiers.
TEST_F(DungeonModifierTest, TheMissionRegistryNamesTheShippedModifiers)
{
    GameContent content;
    auto config = content.Named<DungeonModifierConfig>("DungeonModifierConfig_Default");
    ASSERT_NE(config, nullptr);
    // The scene refers to the asset by its guid in text form, hence the comparison with ToString.
    EXPECT_EQ(ShippedComponentFields("Config", "MissionLibrary").value("modifiers", ""), config->guid.ToString());
}

TEST(DungeonConfigTest, SidesInvertAndStepToTheirNeighbour)
{
    using P = DungeonConfig::POSITION;
    // A value outside the four named sides, to pin the fallback: Invert answers LEFT and Add
    // leaves the position unchanged.
    const auto other = static_cast<P>(7);
    const struct {
        P position;
        int value;
        P inverted;
        glm::ivec2 added;
    } cases[] = {
        {P::TOP, 0, P::BOTTOM, {2, 4}},  {P::RIGHT, 1, P::LEFT, {3, 3}}, {P::BOTTOM, 2, P::TOP, {2, 2}},
        {P::LEFT, 3, P::RIGHT, {1, 3}},  {other, 7, P::LEFT, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(static_cast<int>(c.position), c.value);
        EXPECT_EQ(DungeonConfig::Invert(c.position), c.inverted);
        // Every row starts from {2, 3}: TOP raises y to give {2, 4}, and LEFT lowers x to give {1,
        // 3}.
        EXPECT_EQ(DungeonConfig::Add(c.position, {2, 3}), c.added);
    }
    EXPECT_EQ(DungeonConfig::tableOffset, glm::vec3(-1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(DungeonConfig::TABLE_RADIUS, 8.5f);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{DungeonConfig::AWAKE_LEVEL_DIFFICULTY_0, DungeonConfig::AWAKE_LEVEL_DIFFICULTY_1,
                                DungeonConfig::AWAKE_LEVEL_DIFFICULTY_2}),
              (std::vector<int>{0, 2, 4}));
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
