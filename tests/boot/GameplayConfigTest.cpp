/*
 * Checks the campaign formulas, the constants and colour presets, the asset fields and the lookup
 * of the current asset in GameplayConfig. Many of the formulas read the campaign that SaveManager
 * holds, so a test first builds one with the fixture's Campaign(), edits the options it returns,
 * and then calls the static getters. Campaign, mission, players and random source are all static
 * state, which the fixture puts back after each test. Most tests are tables of cases walked by a
 * loop, with numbers picked at the edges of rounding, clamping and overflow. The asset tests load
 * definitions from a folder or from the shipped content and compare them as lists of named values.
 */
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "saves/GameplayConfig.h"
#include "entities/CindralLibrary.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::Color;
using Dungeon::Entities::CindralLibrary;
using Dungeon::Entities::NodePlayer;
using Dungeon::Exploration::DungeonManager;
using Saves::SaveManager;
using Saves::SaveState;
using DIFFICULTY = GameplayConfig::DIFFICULTY;

// Has to equal the guid in the definition of GameplayConfig_Default. The last test checks that
// first, then uses it as the reference through which the library finds the asset.
constexpr const char* DefaultAssetGuid = "374ec0b0-318d-4f94-a653-eb064eb7b7b1";

constexpr std::uint32_t LowestDraw = 0;             // Range(-0.2, 0.2) gives -0.2
constexpr std::uint32_t HighestDraw = 0xFFFFFFFFu;  // and 0.2

// Every asset field by name, to compare whole assets.
std::vector<std::pair<std::string, double>> Fields(const GameplayConfig& c)
{
    // Int and float fields both widen to double without loss, so two assets can be compared with
    // plain equality. The reward for scanned props is private and therefore absent; tests read it
    // through its getter. A new public field needs an entry here and one at the same position in
    // the table of defaults.
    return {
        {"overallAwakeningVexilIntervalMissionDifficulty", c.overallAwakeningVexilIntervalMissionDifficulty},
        {"nbGlyphClickToReveal", c.nbGlyphClickToReveal},
        {"baseCognitionGaugeSize", c.baseCognitionGaugeSize},
        {"maxAugmentCapacity", c.maxAugmentCapacity},
        {"baseMissionDeploymentCapacity", c.baseMissionDeploymentCapacity},
        {"rewardRandomInterval", c.rewardRandomInterval},
        {"rewardRandomIntervalNoctrine", c.rewardRandomIntervalNoctrine},
        {"fieldOfViewMinimumPoints", c.fieldOfViewMinimumPoints},
        {"rewardMissionNoctrineMin", c.rewardMissionNoctrineMin},
        {"rewardMissionNoctrineMax", c.rewardMissionNoctrineMax},
        {"rewardEventNoctrineMin", c.rewardEventNoctrineMin},
        {"rewardEventNoctrineMax", c.rewardEventNoctrineMax},
        {"rewardEventCognitionAddMin", c.rewardEventCognitionAddMin},
        {"rewardEventCognitionAddMax", c.rewardEventCognitionAddMax},
        {"rewardEventCognitionSubtractMin", c.rewardEventCognitionSubtractMin},
        {"rewardEventCognitionSubtractMax", c.rewardEventCognitionSubtractMax},
        {"rewardEventDamageMin", c.rewardEventDamageMin},
        {"rewardEventDamageMax", c.rewardEventDamageMax},
        {"rewardEventDamageGroupMin", c.rewardEventDamageGroupMin},
        {"rewardEventDamageGroupMax", c.rewardEventDamageGroupMax},
        {"rewardEventHealMin", c.rewardEventHealMin},
        {"rewardEventHealMax", c.rewardEventHealMax},
        {"rewardEventHealGroupMin", c.rewardEventHealGroupMin},
        {"rewardEventHealGroupMax", c.rewardEventHealGroupMax},
        {"rewardEventAwakeningIncreaseMin", c.rewardEventAwakeningIncreaseMin},
        {"rewardEventAwakeningIncreaseMax", c.rewardEventAwakeningIncreaseMax},
        {"rewardEventAwakeningDecreaseMin", c.rewardEventAwakeningDecreaseMin},
        {"rewardEventAwakeningDecreaseMax", c.rewardEventAwakeningDecreaseMax},
        {"rewardVexilPropsDestroyAwakeLevelReduce", c.rewardVexilPropsDestroyAwakeLevelReduce},
    };
}

// A campaign made current by hand, its options and story record at hand.
class GameplayConfigTest : public ::testing::Test {
protected:
    // Tests that never call Campaign() rely on this to start with no campaign at all.
    void SetUp() override { SaveManager::Unload(); }
    // Runs after the locals of the test body are destroyed, so the scene nodes that
    // DungeonManager::players still points to may already be gone.
    void TearDown() override
    {
        SaveManager::Unload();
        DungeonManager::Clean();
        Brasswick::Engine::Random::ResetSource();
    }

    // Each call builds a new campaign and makes it current, so options set for one case do not
    // reach the next. The countdown goes into the story record as given, even outside 0..100,
    // which lets the tests see how the formulas limit it. Don't use the returned reference after
    // the next call, since that call replaces the state that owned it.
    Saves::SaveDataStarholdSettings& Campaign(int countdown = 0)
    {
        state = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
        state->dataStarhold->story->overallVexilCountdown = countdown;
        SaveManager::Set(state);
        return *state->dataStarhold->settings;
    }

    // The same object is handed to SaveManager, so resetting a record through this pointer also
    // removes it from the campaign that the formulas read.
    std::shared_ptr<SaveState> state;
};

// Each getter returns the option plus a fixed amount for the difficulty. On difficulty 0 a start
// of 300 becomes 300 + 200 = 500 and a vexil life of 0 becomes -25. Sums that leave the int range
// stay at its end: INT_MIN - 25 gives INT_MIN, while INT_MIN + 200 fits and is returned as it is.
TEST_F(GameplayConfigTest, DifficultyOffsetsAddToTheOptionsAndAValueOutsideTheEnumAddsNothing)
{
    struct Options {
        int noctrineStart, vexilLife, extraVexil, extraFight;
    };
    const struct {
        int difficulty;
        Options options;
        Options expected;  // GetNoctrineStart, GetVexilLifeModifier, GetExtraVexilModifier, GetExtraFight
    } cases[] = {
        {0, {300, 0, 0, 0}, {500, -25, -25, 0}},
        {1, {300, 10, -5, 2}, {300, 10, -5, 2}},
        {2, {0, 0, 0, 0}, {0, 25, 25, 1}},
        {3, {100, 5, 5, 1}, {100, 55, 55, 2}},
        {4, {300, 10, 10, 1}, {300, 10, 10, 1}},
        {-1, {300, -10, 7, 0}, {300, -10, 7, 0}},
        // Options from an edited file must not overflow.
        {0, {INT_MIN, INT_MIN, INT_MIN, 0}, {INT_MIN + 200, INT_MIN, INT_MIN, 0}},
        {3, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    for (const auto& c : cases) {
        auto& options = Campaign();
        // The cast carries 4 and -1, which match no enumerator, into the options, as a value read
        // from a file could be.
        options.Difficulty(static_cast<DIFFICULTY>(c.difficulty));
        options.NoctrineStart(c.options.noctrineStart);
        options.VexilLife(c.options.vexilLife);
        options.ExtraVexil(c.options.extraVexil);
        options.ExtraFight(c.options.extraFight);
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        EXPECT_EQ(GameplayConfig::GetNoctrineStart(), c.expected.noctrineStart);
        EXPECT_EQ(GameplayConfig::GetVexilLifeModifier(), c.expected.vexilLife);
        EXPECT_EQ(GameplayConfig::GetExtraVexilModifier(), c.expected.extraVexil);
        EXPECT_EQ(GameplayConfig::GetExtraFight(), c.expected.extraFight);
    }
}

TEST_F(GameplayConfigTest, CountdownFormulasUseTheClampedCountdownInFloatAndTruncateTowardZero)
{
    GameplayConfig asset;  // rewardVexilPropsScannedNoctrine 25
    // The reward is built in two steps, each truncated by itself. First the countdown's percentage
    // of the base is added: at 30, 25 + trunc(7.5) = 32. Then the campaign's modifier is applied
    // to that whole number: with 50 percent, 25 + trunc(12.5) = 37. The quality is 0.15 plus a
    // hundredth of the countdown and is not capped at 1, so a countdown held to 100 gives 1.15.
    const struct {
        int countdown;
        int noctrineModifier;
        float blueprintQuality;
        int scanned;          // without the campaign's currency modifier
        int scannedModified;  // with it
    } cases[] = {
        {50, 20, 0.65f, 37, 44},  // 25 + trunc(12.5) = 37, then 37 + trunc(7.4) = 44
        {0, 0, 0.15f, 25, 25},
        // 1000 * 0.01f is 10 in float; in double it is 9.9999998, which truncates to 9.
        {40, 0, 0.55f, 35, 35},
        // 7.5 truncates to 7: no rounding of halves either way.
        {30, 0, 0.45f, 32, 32},
        // -0.1 * 37 = -3.7 goes toward zero, to -3.
        {50, -10, 0.65f, 37, 34},
        // The story record's countdown is held to 0..100 here, whatever the awakening option.
        {150, 0, 1.15f, 50, 50},
        {-5, 50, 0.15f, 25, 37},
    };
    for (const auto& c : cases) {
        Campaign(c.countdown).NoctrineModifier(c.noctrineModifier);
        SCOPED_TRACE("countdown " + std::to_string(c.countdown) + ", modifier " + std::to_string(c.noctrineModifier));
        // The quality is a float sum and may differ from the literal in its last bits, hence the
        // tolerant comparison. The rewards are compared exactly, because a rounding slip there
        // shows up as a whole unit.
        EXPECT_FLOAT_EQ(GameplayConfig::GetBlueprintQuality(), c.blueprintQuality);
        EXPECT_EQ(asset.GetRewardVexilPropsScannedNoctrine(false), c.scanned);
        EXPECT_EQ(asset.GetRewardVexilPropsScannedNoctrine(true), c.scannedModified);
    }
}

TEST_F(GameplayConfigTest, WithoutCampaignHubRecordOrOptionsEveryCampaignFormulaIsZero)
{
    GameContent content;
    // Without a mission the number of additional fights is 0 anyway. Setting one makes the zero
    // expected below depend on the absent campaign records.
    DungeonManager::mission = content.Named<Hub::Mission>("Mission_Morkhal_01");
    ASSERT_NE(DungeonManager::mission, nullptr);
    // The highest draw adds 0.2, so a quality computed in spite of the absent records would be
    // above zero. A low draw could be clamped to 0 and hide that.
    auto source = std::make_shared<FixedRandom>(HighestDraw);
    Brasswick::Engine::Random::SetSource(source);
    GameplayConfig asset;

    // Each row leaves one more layer in place: nothing, then a state without dataStarhold, then
    // dataStarhold without its settings and story. The formulas have to check every level before
    // they read through it.
    const struct {
        const char* what;
        bool state;
        bool hubRecord;
    } cases[] = {
        {"no campaign", false, false},
        {"no hub record", true, false},
        {"no options or story record", true, true},
    };
    for (const auto& c : cases) {
        SaveManager::Unload();
        if (c.state) {
            // Casual difficulty and a countdown of 80 go in before the records are dropped, so
            // values left over from them, such as a start of 200, would not pass for zero.
            Campaign(80).Difficulty(DIFFICULTY::CASUAL);
            if (c.hubRecord) {
                state->dataStarhold->settings.reset();
                state->dataStarhold->story.reset();
            } else {
                state->dataStarhold.reset();
            }
        }
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameplayConfig::GetNoctrineStart(), 0);
        EXPECT_EQ(GameplayConfig::GetVexilLifeModifier(), 0);
        EXPECT_EQ(GameplayConfig::GetExtraVexilModifier(), 0);
        EXPECT_EQ(GameplayConfig::GetExtraFight(), 0);
        EXPECT_EQ(GameplayConfig::GetBlueprintQuality(), 0.0f);
        EXPECT_EQ(GameplayConfig::GetEventRewardQuality(), 0.0f);
        EXPECT_EQ(GameplayConfig::GetVisitRoomAwakeCost(1.0f, 2.0f), 0);
        EXPECT_EQ(GameplayConfig::GetAdditionalFights(), 0);
        // Even the base reward of 25, which comes from the asset and not from the campaign, is
        // withheld here.
        EXPECT_EQ(asset.GetRewardVexilPropsScannedNoctrine(false), 0);
        EXPECT_EQ(asset.GetRewardVexilPropsScannedNoctrine(true), 0);
        // Only the last row still has a dataStarhold to look into. In the other two, this check
        // would go through a null pointer.
        if (c.hubRecord) {
            EXPECT_FALSE(state->dataStarhold->settings) << "reading must not create the options";
        }
    }
    // The one source serves all three rows, so this count covers every call in the loop.
    EXPECT_EQ(source->draws, 0) << "no reward quality is drawn outside a campaign";
}

// No campaign is created here: these formulas work from their arguments alone.
TEST_F(GameplayConfigTest, LifeAndKillFormulas)
{
    // In these rows the bonus goes by steps and not in proportion to life: 0.8 of the cost at full
    // life, 0.5 when wounded, nothing at zero or below, rounded up. That is why 1 of 3 life earns
    // ceil(7.5) = 8, the same as 5 of 10.
    const struct {
        int currentLife, maximumLife, baseCost, bonus;
    } troops[] = {
        {10, 10, 15, 12},  // 15 * 0.8f is 12 in float; in double 12.0000002, rounded up to 13
        {5, 10, 15, 8},    // 7.5 rounded up
        {0, 10, 15, 0},
        {12, 10, 15, 12},  // above full counts as full
        {1, 3, 15, 8},     // a float ratio: integer division would give 0 and no bonus
        {10, 10, 5, 4},    // 5 * 0.8f is 4 in float; in double 4.00000006, rounded up to 5
        {5, 10, 1, 1},
        {-3, 10, 15, 0},
        // A maximum of 0 must not crash: a positive life counts as full, none as nothing.
        {4, 0, 15, 12},
        {0, 0, 15, 0},
        {-4, 0, 15, 0},
        {5, -10, 15, 0},
    };
    for (const auto& c : troops) {
        EXPECT_EQ(GameplayConfig::GetTroopLifeNoctrineBonus(c.currentLife, c.maximumLife, c.baseCost), c.bonus)
            << c.currentLife << "/" << c.maximumLife << " of " << c.baseCost;
    }
    // The first and sixth cases tell float from double apart only if double really rounds the other way.
    ASSERT_EQ(std::ceil(15 * static_cast<double>(0.8f)), 13.0);
    ASSERT_EQ(std::ceil(5 * static_cast<double>(0.8f)), 5.0);

    // The malus is 10 for each point of life lost, not a percentage: for the last row a percentage
    // of the maximum would give about -200. There the difference alone, -4294967295, is too large
    // for an int, so the result stays at INT_MIN. Life above the maximum turns the malus into a
    // gain, as 12 of 10 gives +20.
    const struct {
        int maximumLife, currentLife, malus;
    } forgewrights[] = {{10, 10, 0}, {10, 7, -30}, {10, 0, -100}, {10, 12, 20}, {INT_MAX, INT_MIN, INT_MIN}};
    for (const auto& c : forgewrights) {
        // The maximum comes first here, while GetTroopLifeNoctrineBonus takes the current life
        // first. Both are ints, so the compiler won't notice a swap.
        EXPECT_EQ(GameplayConfig::GetForgewrightLifeNoctrineMalus(c.maximumLife, c.currentLife), c.malus)
            << c.currentLife << "/" << c.maximumLife;
    }

    // A plain product of score and kills, held at INT_MAX when it grows past the int range.
    const struct {
        int score, killed, bonus;
    } kills[] = {{15, 3, 45}, {0, 5, 0}, {7, 0, 0}, {INT_MAX, 2, INT_MAX}};
    for (const auto& c : kills) {
        EXPECT_EQ(GameplayConfig::GetVexilKilledBonus(c.score, c.killed), c.bonus) << c.score << " x " << c.killed;
    }
}

TEST_F(GameplayConfigTest, EventRewardQualityAddsOneDrawToTheCountdownAndClampsToUnit)
{
    // The quality is the countdown as a fraction plus the draw: 0.5 - 0.2 = 0.3 and 0.5 + 0.2 =
    // 0.7. At countdown 10 the low draw gives -0.1, which is raised to 0, and at 100 the high draw
    // gives 1.2, which is cut to 1.
    const struct {
        std::uint32_t draw;
        int countdown;
        float quality;
    } cases[] = {
        {LowestDraw, 50, 0.3f}, {HighestDraw, 50, 0.7f}, {LowestDraw, 10, 0.0f},
        {HighestDraw, 100, 1.0f}, {HighestDraw, 150, 1.0f}, {LowestDraw, 0, 0.0f},
    };
    for (const auto& c : cases) {
        Campaign(c.countdown);
        // A new source for each row starts its count again, so the check for one draw below
        // applies to a single call.
        auto source = std::make_shared<FixedRandom>(c.draw);
        Brasswick::Engine::Random::SetSource(source);
        EXPECT_FLOAT_EQ(GameplayConfig::GetEventRewardQuality(), c.quality) << c.draw << " at " << c.countdown;
        EXPECT_EQ(source->draws, 1);
    }
}

// Each full 10 points of countdown above the mission's requirement give one fight, within 0 to 3.
// For example, 45 against 20 is 2.5 steps and gives 2, while 100 against 0 would be 10 steps and
// gives 3.
TEST_F(GameplayConfigTest, AdditionalFightsFloorTheCountdownAboveTheMissionsRequirement)
{
    GameContent content;
    const auto morkhal = content.Named<Hub::Mission>("Mission_Morkhal_01");
    const auto final = content.Named<Hub::Mission>("Mission_Velkhor_Final");
    ASSERT_NE(morkhal, nullptr);
    ASSERT_NE(final, nullptr);
    // The rows for this mission use its authored requirement, so their countdowns of 54, 64 and 65
    // only make sense while it is 45. If the content changes, the test stops here instead of
    // reporting puzzling fight counts.
    ASSERT_FLOAT_EQ(final->vexilAwakeningRequirement, 45.0f);

    const struct {
        int countdown;
        std::shared_ptr<Hub::Mission> mission;
        std::optional<float> requirement;  // set on the mission for the case, else as authored
        int fights;
    } cases[] = {
        {45, morkhal, 20.0f, 2},
        {100, morkhal, 0.0f, 3},
        {20, morkhal, 20.0f, 0},  // equal: no extra fight
        {29, morkhal, 20.0f, 0},  // 0.9 floors to 0
        {30, morkhal, 20.0f, 1},
        {5, morkhal, 20.0f, 0},   // below: floor(-1.5) would be -2
        {64, final, std::nullopt, 1},  // 1.9 floors to 1
        {65, final, std::nullopt, 2},  // 2.0
        {54, final, std::nullopt, 0},  // 0.9 floors to 0
        {150, morkhal, 0.0f, 3},  // the countdown is held to 100
        {100, nullptr, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        Campaign(c.countdown);
        // This writes into the mission object itself, and the value stays there for later rows.
        // Every morkhal row therefore brings its own requirement, and the rows for the final
        // mission never write one.
        if (c.mission && c.requirement) c.mission->vexilAwakeningRequirement = *c.requirement;
        DungeonManager::mission = c.mission;
        EXPECT_EQ(GameplayConfig::GetAdditionalFights(), c.fights)
            << c.countdown << " against " << (c.mission ? c.mission->vexilAwakeningRequirement : -1.0f);
    }
}

TEST_F(GameplayConfigTest, VisitingARoomCostsTheOptionUnlessThePlayersSideHasVisitedIt)
{
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    // Builds one side as a node in the scene: the player asset from the content decides its
    // faction, and a single room is marked as visited.
    auto side = [&](const char* name, const char* player, glm::vec2 visited) {
        auto* node = scene->CreateGameObject(name)->AddComponent<NodePlayer>();
        node->GetNodePlayerData()->player = content.Named<Dungeon::Entities::Player>(player);
        node->GetNodePlayerData()->Visit(visited);
        return node;
    };
    NodePlayer* vexil = side("Vexil", "Player_Vexil", {4.0f, 5.0f});
    NodePlayer* cindral = side("Cindral", "Player_Cindral", {2.0f, 3.0f});
    // The costs below depend on this node being recognised as the player's side, so a change in
    // the player asset has to stop the test here.
    ASSERT_EQ(cindral->GetFactionType(), Cindral::Dungeon::Entities::Faction::TYPE::CINDRAL);
    // The enemy's side stands first, so a lookup that simply took the first entry would give the
    // wrong costs.
    DungeonManager::players = {vexil, cindral};

    Campaign().AwakeningRoom(5);
    // The second room swaps the coordinates of the visited one, which would reveal a comparison
    // that mixes up x and y.
    const struct {
        glm::vec2 room;
        int cost;
    } cases[] = {
        {{2.0f, 3.0f}, 0},
        {{3.0f, 2.0f}, 5},
        {{4.0f, 5.0f}, 5},  // visited by the enemy side only
        {{0.0f, 0.0f}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameplayConfig::GetVisitRoomAwakeCost(c.room.x, c.room.y), c.cost) << c.room.x << "," << c.room.y;
    }

    // Room (2, 3) was free a moment ago. With the Cindral node left out of the list, it costs the
    // full option again.
    DungeonManager::players = {vexil};
    EXPECT_EQ(GameplayConfig::GetVisitRoomAwakeCost(2.0f, 3.0f), 5) << "without the player's side nothing is visited";
    // A new campaign drops the 5 set above, so the option's own default shows.
    Campaign();
    EXPECT_EQ(GameplayConfig::GetVisitRoomAwakeCost(0.0f, 0.0f), 2) << "the option's default";
}

// The difficulty offsets pinned here are the same ones the expected sums in the first test are
// built from.
TEST_F(GameplayConfigTest, ConstantsAndColourPresets)
{
    const struct {
        int value, expected;
    } constants[] = {
        {static_cast<int>(DIFFICULTY::CASUAL), 0},
        {static_cast<int>(DIFFICULTY::NORMAL), 1},
        {static_cast<int>(DIFFICULTY::HARD), 2},
        {static_cast<int>(DIFFICULTY::IMPOSSIBLE), 3},
        {GameplayConfig::NEW_GAME_OVERALL_AWAKENING_VEXIL, 0},
        {GameplayConfig::MIN_OVERALL_AWAKENING_VEXIL, 0},
        {GameplayConfig::MAX_OVERALL_AWAKENING_VEXIL, 100},
        {GameplayConfig::casualStartNoctrine, 200},
        {GameplayConfig::normalStartNoctrine, 0},
        {GameplayConfig::hardStartNoctrine, 0},
        {GameplayConfig::impossibleStartNoctrine, 0},
        {GameplayConfig::casualVexilLife, -25},
        {GameplayConfig::normalVexilLife, 0},
        {GameplayConfig::hardVexilLife, 25},
        {GameplayConfig::impossibleVexilLife, 50},
        {GameplayConfig::casualExtraVexil, -25},
        {GameplayConfig::normalExtraVexil, 0},
        {GameplayConfig::hardExtraVexil, 25},
        {GameplayConfig::impossibleExtraVexil, 50},
        {GameplayConfig::casualExtraFight, 0},
        {GameplayConfig::normalExtraFight, 0},
        {GameplayConfig::hardExtraFight, 1},
        {GameplayConfig::impossibleExtraFight, 1},
    };
    // The rows carry no names, so a failure is found by counting from zero: constant #7 is
    // casualStartNoctrine. A row added in the middle shifts the numbers after it.
    for (std::size_t i = 0; i < std::size(constants); ++i) {
        EXPECT_EQ(constants[i].value, constants[i].expected) << "constant #" << i;
    }

    // Turns a channel from 0..255 into the unit range, so n(203) is about 0.796.
    auto n = [](int value) { return value / 255.0f; };
    const struct {
        const char* preset;
        Color primary;
        float intensity;
        Color secondary;
        Color expectedPrimary;
        float expectedIntensity;
        Color expectedSecondary;
    } presets[] = {
        {"rira", GameplayConfig::riraPrimaryColor, GameplayConfig::riraPrimaryIntensity,
         GameplayConfig::riraSecondaryColor, {n(203), n(39), n(39), 1.0f}, 0.0f, {n(210), n(182), n(178), 1.0f}},
        {"vorhelm", GameplayConfig::vorhelmPrimaryColor, GameplayConfig::vorhelmPrimaryIntensity,
         GameplayConfig::vorhelmSecondaryColor, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, {n(203), n(39), n(39), 1.0f}},
        {"brenlow", GameplayConfig::brenlowPrimaryColor, GameplayConfig::brenlowPrimaryIntensity,
         GameplayConfig::brenlowSecondaryColor, {1.0f, n(79), 0.0f, 1.0f}, 0.524f, {n(203), n(39), n(39), 1.0f}},
    };
    for (const auto& p : presets) {
        EXPECT_EQ(p.primary, p.expectedPrimary) << p.preset;
        EXPECT_FLOAT_EQ(p.intensity, p.expectedIntensity) << p.preset;
        EXPECT_EQ(p.secondary, p.expectedSecondary) << p.preset;
    }
}

TEST_F(GameplayConfigTest, NewAssetDefaultsAndAFileLackingFieldsKeepsThem)
{
    // Vectors are compared position by position, so the order has to be that of Fields().
    // Fractions keep their f suffix because 0.1f widened to double is not equal to 0.1.
    const std::vector<std::pair<std::string, double>> defaults = {
        {"overallAwakeningVexilIntervalMissionDifficulty", 10.0f},
        {"nbGlyphClickToReveal", 1},
        {"baseCognitionGaugeSize", 4},
        {"maxAugmentCapacity", 33},
        {"baseMissionDeploymentCapacity", 6},
        {"rewardRandomInterval", 0.1f},
        {"rewardRandomIntervalNoctrine", 0.09f},
        {"fieldOfViewMinimumPoints", 3},
        {"rewardMissionNoctrineMin", 50},
        {"rewardMissionNoctrineMax", 200},
        {"rewardEventNoctrineMin", 10},
        {"rewardEventNoctrineMax", 50},
        {"rewardEventCognitionAddMin", 1},
        {"rewardEventCognitionAddMax", 3},
        {"rewardEventCognitionSubtractMin", 1},
        {"rewardEventCognitionSubtractMax", 3},
        {"rewardEventDamageMin", 2},
        {"rewardEventDamageMax", 5},
        {"rewardEventDamageGroupMin", 1},
        {"rewardEventDamageGroupMax", 3},
        {"rewardEventHealMin", 2},
        {"rewardEventHealMax", 5},
        {"rewardEventHealGroupMin", 1},
        {"rewardEventHealGroupMax", 3},
        {"rewardEventAwakeningIncreaseMin", 3},
        {"rewardEventAwakeningIncreaseMax", 6},
        {"rewardEventAwakeningDecreaseMin", 3},
        {"rewardEventAwakeningDecreaseMax", 5},
        {"rewardVexilPropsDestroyAwakeLevelReduce", 2},
    };
    const GameplayConfig fresh;
    EXPECT_EQ(Fields(fresh), defaults);
    // The getter returns 0 without a campaign, and a countdown of 0 adds nothing, so the bare base
    // reward shows. The same campaign stays current for the loaded assets further down.
    Campaign(0);
    EXPECT_EQ(fresh.GetRewardVexilPropsScannedNoctrine(false), 25) << "the private reward's default";

    DefinitionFolder folder;
    folder.Write("GameplayConfig", "Partial", R"("maxAugmentCapacity": 40, "rewardEventHealMax": 7)");
    folder.Write("GameplayConfig", "Scanned", R"("rewardVexilPropsScannedNoctrine": 12)");
    // JSON has no literal for infinity or NaN, so both are written as strings here.
    folder.Write("GameplayConfig", "Endless", R"("rewardRandomInterval": "Infinity")");
    folder.Write("GameplayConfig", "Unreadable", R"("rewardRandomIntervalNoctrine": "NaN")");
    folder.Load();
    const auto partial = folder.registry.FindByName<GameplayConfig>("Partial");
    ASSERT_NE(partial, nullptr) << (folder.result.errors.empty() ? "" : folder.result.errors[0]);
    // Starts from a new asset and changes only the two fields the file names, so any other field
    // that moved would break the comparison.
    GameplayConfig expected;
    expected.maxAugmentCapacity = 40;
    expected.rewardEventHealMax = 7;
    EXPECT_EQ(Fields(*partial), Fields(expected));
    EXPECT_EQ(partial->GetRewardVexilPropsScannedNoctrine(false), 25);

    const auto scanned = folder.registry.FindByName<GameplayConfig>("Scanned");
    ASSERT_NE(scanned, nullptr);
    EXPECT_EQ(scanned->GetRewardVexilPropsScannedNoctrine(false), 12) << "the private field is read from the file";
    // Fields() does not list the private reward, so this asset still matches the defaults in full.
    EXPECT_EQ(Fields(*scanned), defaults);

    // A spread that is not a number would make every reward drawn from it one.
    EXPECT_EQ(folder.registry.FindByName<GameplayConfig>("Endless"), nullptr);
    EXPECT_EQ(folder.registry.FindByName<GameplayConfig>("Unreadable"), nullptr);
    // One bad number keeps the whole asset out of the registry, not just its field. The errors
    // must give enough to find it, here the asset's name and below the field's.
    EXPECT_TRUE(folder.ErrorNames("Endless"));
    EXPECT_TRUE(folder.ErrorNames("rewardRandomIntervalNoctrine"));
}

TEST_F(GameplayConfigTest, GetIsTheAssetOfTheLoadedContentRegistry)
{
    LogCapture log;
    GameContent content;
    // Only errors about the boot definitions count here; problems elsewhere in the content do not
    // fail this test.
    for (const std::string& error : content.result.errors) {
        EXPECT_EQ(error.find("definitions/boot/"), std::string::npos) << error;
    }
    const auto shipped = content.Named<GameplayConfig>("GameplayConfig_Default");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->guid.ToString(), DefaultAssetGuid);

    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Config");
    // Get() goes through the CindralLibrary instance and has to return null at each stage where
    // that instance or its reference is absent.
    EXPECT_EQ(GameplayConfig::Get(), nullptr) << "no registry yet";

    auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
    ASSERT_EQ(CindralLibrary::Instance(), library);
    EXPECT_EQ(GameplayConfig::Get(), nullptr) << "a registry without the field";

    // The library's field names the asset by guid, and loading it resolves to the very object the
    // content registry holds, which the pointer comparison below confirms.
    const nlohmann::json fields = {{"gameplayConfig", DefaultAssetGuid}};
    library->LoadFields(Brasswick::Engine::FieldReader(fields, "Config/CindralLibrary"));
    ASSERT_EQ(GameplayConfig::Get(), shipped.get());
    // The shipped asset differs from a new one in both numbers checked here, 30 against 33 and 30
    // against 25, so a default object returned by mistake would be noticed.
    EXPECT_EQ(GameplayConfig::Get()->maxAugmentCapacity, 30) << "the shipped values, not a new asset's";
    Campaign(0);
    EXPECT_EQ(GameplayConfig::Get()->GetRewardVexilPropsScannedNoctrine(false), 30);

    // The lookup must return null straight away, with no frame run in between. The library pointer
    // must not be used after this line.
    Brasswick::Engine::GameObject::DestroyImmediate(library->GetGameObject());
    EXPECT_EQ(GameplayConfig::Get(), nullptr) << "the registry is gone";
}

} // namespace
} // namespace Cindral::Boot
