/*
 * Checks mission rewards one kind at a time: how much currency is given, which item a quality
 * selects, what is paid into the campaign and what the screen shows. The tests set fields on the
 * library and the campaign directly, build reward objects by hand and compare their answers,
 * mostly from tables whose rows reset the state they share. Item draws are made predictable by
 * leaving one eligible item, or by scripting the random source where two compete. The last test
 * stands apart from the campaign fixture and loads missions from written definition files.
 */
#include "MissionRewardFixture.h"

#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/LogCapture.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardForgewright.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ShipSkillAddForgewright.h"
#include "platform/core/Random.h"
#include "hub/StarholdConfig.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using Brasswick::Platform::AchievementConfig;

// The amount: an override with the campaign's modifier cut toward zero, else the two
// interpolations between the halved ends, rounded halves to even.
TEST_F(MissionRewardTest, TheCurrencyAmountFollowsTheOverrideTheModifierAndTheConfiguredRange)
{
    // For an override the cut falls on the modifier's share, not on the total: 99 at -50 % is a
    // share of -49.5, cut to -49, which leaves 50, while cutting the total would give 49. For a
    // drawn amount the ends 101 and 301 halve to 50 and 150. Quality 0.02 gives 52 and a countdown
    // of 85 gives 150; their sum of 202 times 0.25 is 50.5, rounded to 50. Quality 0.06 gives 206,
    // then 51.5, rounded to 52.
    const struct {
        const char* what;
        bool overridden;
        int amount;
        int modifier;
        bool apply;
        float quality;
        float multiplier;
        int countdown;
        int expected;
    } cases[] = {
        {"override +25 %", true, 100, 25, true, 0.0f, 1.0f, 0, 125},
        {"override -50 %", true, 100, -50, true, 0.0f, 1.0f, 0, 50},
        {"override, modifier not applied", true, 100, 25, false, 0.0f, 1.0f, 0, 100},
        {"odd override +25 % cut toward zero", true, 99, 25, true, 0.0f, 1.0f, 0, 123},
        {"odd override -50 % cut toward zero", true, 99, -50, true, 0.0f, 1.0f, 0, 50},
        {"lowest quality, no countdown", false, 0, 0, true, 0.0f, 1.0f, 0, 115},
        {"best quality at 85", false, 0, 0, true, 1.0f, 1.0f, 85, 300},
        {"best quality at 100, as at 85", false, 0, 0, true, 1.0f, 1.0f, 100, 300},
        {"a quarter, 50.5 rounds down to even", false, 0, 0, true, 0.02f, 0.25f, 85, 50},
        {"a quarter, 51.5 rounds up to even", false, 0, 0, true, 0.06f, 0.25f, 85, 52},
        {"the modifier scales the drawn amount", false, 0, 50, true, 0.0f, 1.0f, 0, 172},
    };
    for (const auto& c : cases) {
        // Modifier and countdown belong to the campaign and would carry over, so each row sets
        // both. The reward is built anew, so an override from an earlier row cannot stay behind.
        Hub().settings->NoctrineModifier(c.modifier);
        Hub().story->overallVexilCountdown = c.countdown;
        MissionRewardData reward;
        reward.quality = c.quality;
        reward.multiplier = c.multiplier;
        if (c.overridden) reward.SetCustomData(c.amount);
        EXPECT_EQ(reward.GetQuantity(c.apply), c.expected) << c.what;
        // The displayed text includes the modifier whatever the row asks for: the row that expects
        // 100 without it still shows 125.
        EXPECT_EQ(reward.GetRewardQuantity(), std::to_string(reward.GetQuantity(true))) << c.what;
    }
}

TEST_F(MissionRewardTest, TheCurrencyIsAddedToWhatIsOwnedHeldToTheIntRangeAndNotPaidOutsideACampaign)
{
    // With a modifier of 0 the override of 120 is paid unchanged, so 30 owned becomes 150.
    Hub().settings->NoctrineModifier(0);
    MissionRewardData reward;
    reward.SetCustomData(120);
    StarholdConfig::ResourceDataOwned(30);
    reward.GetReward();
    EXPECT_EQ(StarholdConfig::ResourceDataOwned(), 150);

    // Paying 120 with room for just 10 would overflow a signed int, which is undefined behaviour
    // in C++; the owned amount has to stop at the maximum instead.
    StarholdConfig::ResourceDataOwned(std::numeric_limits<int>::max() - 10);
    reward.GetReward();
    EXPECT_EQ(StarholdConfig::ResourceDataOwned(), std::numeric_limits<int>::max());

    MissionRewardData huge;
    // The multiplier is close to the largest float, about 3.4e38, so the product lies far outside
    // the int range. Converting such a value to int without a check is undefined, hence the limit
    // has to be applied before the conversion.
    huge.quality = 1.0f;
    huge.multiplier = 3.0e38f;
    EXPECT_EQ(huge.GetQuantity(true), std::numeric_limits<int>::max()) << "held to the int range, not undefined";

    // From here on no campaign is current. The amount can still be asked for, and the override
    // comes back without a modifier.
    SaveManager::Unload();
    reward.GetReward();  // nothing to pay into, and no crash
    EXPECT_EQ(reward.GetQuantity(true), 120);
}

// The choice by quality: inside q ± w at random, else the best below, else the lowest above.
// The same rule for ship skills and troop blueprints (shipped qualities 0.3, 0.55 and 0.9).
TEST_F(MissionRewardTest, ShipSkillsAndTroopsAreDrawnInsideTheWindowElseBestBelowElseLowestAbove)
{
    // At quality 0.5 the window runs from 0.4 to 0.6, so of these three qualities just 0.55 falls
    // inside. With a single item inside, the random choice has one possible outcome and needs no
    // script.
    const auto low = Skill("ShipSkill_ExtraBerths");
    const auto mid = Skill("ShipSkill_SwiftDropships");
    const auto high = Skill("ShipSkill_DropshipFleet");
    const auto lowTroop = Troop("TroopBlueprint_Drudge");
    const auto midTroop = Troop("TroopBlueprint_Brulgoth");
    const auto highTroop = Troop("TroopBlueprint_MorvaneInfiltrator");
    const struct {
        const char* what;
        std::vector<std::shared_ptr<ShipSkill>> skills;
        std::vector<std::shared_ptr<TroopBlueprint>> troops;
        const char* skill;
        const char* troop;
    } cases[] = {
        {"one inside", {low, mid, high}, {lowTroop, midTroop, highTroop}, "ShipSkill_SwiftDropships", "TroopBlueprint_Brulgoth"},
        {"none inside: below wins over above", {high, low}, {highTroop, lowTroop}, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
        {"only above", {high}, {highTroop}, "ShipSkill_DropshipFleet", "TroopBlueprint_MorvaneInfiltrator"},
        {"no candidate", {}, {}, "(none)", "(none)"},
    };
    // Both rewards serve every row, so a choice must depend on the current candidate lists and not
    // on an earlier draw. The second row lists the high item first to show that list order does
    // not decide.
    MissionRewardShipSkill skillReward;
    MissionRewardTroop troopReward;
    skillReward.quality = troopReward.quality = 0.5f;
    for (const auto& c : cases) {
        cindral->randomShipSkills = c.skills;
        cindral->allTroopBlueprints = c.troops;
        EXPECT_EQ(NameOf(skillReward.GetShipSkill()), c.skill) << c.what;
        EXPECT_EQ(NameOf(troopReward.GetTroopBlueprint()), c.troop) << c.what;
    }
}

TEST_F(MissionRewardTest, InsideTheWindowTheShuffleDecides)
{
    // Both skills are inside the window around 0.5: the second has quality 0.55, and the first, at
    // 0.4, sits on the lower edge and still counts.
    cindral->randomShipSkills = {Skill("ShipSkill_CognitionLens"), Skill("ShipSkill_SwiftDropships")};
    MissionRewardShipSkill reward;
    reward.quality = 0.5f;
    using Draw = ScriptedRandom::Draw;
    // Each script holds the two draws of a two-item shuffle, written as lower bound, upper bound
    // and result, where the upper bound itself is not drawn. A first result of 0 leaves the lens
    // in front; a result of 1 swaps the other skill there. The item in front after the shuffle is
    // the reward.
    for (const auto& [draws, expected] : std::vector<std::pair<std::vector<Draw>, std::string>>{
             {{ScriptedRandom::Int(0, 2, 0), ScriptedRandom::Int(1, 2, 1)}, "ShipSkill_CognitionLens"},
             {{ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(1, 2, 1)}, "ShipSkill_SwiftDropships"}}) {
        auto random = std::make_shared<ScriptedRandom>(draws);
        Brasswick::Engine::Random::SetSource(random);
        EXPECT_EQ(NameOf(reward.GetShipSkill()), expected);
        // A draw left in the script means the code asked for fewer numbers than expected, even if
        // the right item came out.
        EXPECT_TRUE(random->Done()) << random->Report();
    }
    Brasswick::Engine::Random::ResetSource();
}

// Each exclusion on its own skips the item inside the window, so the one below is drawn.
TEST_F(MissionRewardTest, ListedUnlockedPromisedOrLockedRequirementItemsAreNeverDrawn)
{
    const auto lens = Skill("ShipSkill_CognitionLens");        // 0.4
    const auto prism = Skill("ShipSkill_CognitionPrism");      // 0.7, needs the lens
    const auto berths = Skill("ShipSkill_ExtraBerths");        // 0.3
    const auto ranger = Troop("TroopBlueprint_Ranger");        // 0.2
    const auto veteran = Troop("TroopBlueprint_RangerVeteran");  // 0.6, needs the ranger
    const auto drudge = Troop("TroopBlueprint_Drudge");        // 0.3
    // The rows about requirements rely on these links in the shipped content. If one were missing,
    // those rows would no longer test what they claim, so the test stops here.
    ASSERT_EQ(prism->requiredShipSkill, lens);
    ASSERT_EQ(veteran->requireTroop, ranger);

    // The first row is the control: with nothing in the way, prism and veteran are drawn. Every
    // other row adds one obstacle and expects the fallback below the window. A requirement that is
    // unlocked but also promised by a pending offer still blocks the item that needs it.
    const struct {
        const char* what;
        std::function<void()> setUp;
        bool listed;
        const char* skill;
        const char* troop;
    } cases[] = {
        {"requirement unlocked: drawn", [&] {
             Hub().tech->unlockedShipSkills.push_back(lens);
             Hub().team->unlockedTroops.push_back(ranger);
         }, false, "ShipSkill_CognitionPrism", "TroopBlueprint_RangerVeteran"},
        {"listed", [&] {
             Hub().tech->unlockedShipSkills.push_back(lens);
             Hub().team->unlockedTroops.push_back(ranger);
         }, true, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
        {"unlocked", [&] {
             Hub().tech->unlockedShipSkills = {lens, prism};
             Hub().team->unlockedTroops = {ranger, veteran};
         }, false, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
        {"requirement locked", [] {}, false, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
        {"requirement unlocked but promised", [&] {
             Hub().tech->unlockedShipSkills.push_back(lens);
             Hub().team->unlockedTroops.push_back(ranger);
             Promise({}, {lens}, {ranger});
         }, false, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
        {"promised", [&] {
             Hub().tech->unlockedShipSkills.push_back(lens);
             Hub().team->unlockedTroops.push_back(ranger);
             Promise({}, {prism}, {veteran});
         }, false, "ShipSkill_ExtraBerths", "TroopBlueprint_Drudge"},
    };
    for (const auto& c : cases) {
        // The rows share one campaign, so what the previous row unlocked or promised is removed
        // before setUp runs. The row with the empty setUp depends on this: its requirement is
        // locked because the lists were just cleared.
        Hub().tech->unlockedShipSkills.clear();
        Hub().team->unlockedTroops.clear();
        Hub().story->GetPendingMissions().clear();
        c.setUp();
        // Lens and ranger are left out of the candidates, so they act as requirements and cannot
        // be drawn themselves.
        cindral->randomShipSkills = {berths, prism};
        cindral->allTroopBlueprints = {drudge, veteran};
        MissionRewardShipSkill skillReward;
        MissionRewardTroop troopReward;
        // The window runs from 0.55 to 0.75. It holds the prism at 0.7 and the veteran at 0.6,
        // while berths and drudge, both at 0.3, stay below as the fallback.
        skillReward.quality = troopReward.quality = 0.65f;
        const std::vector<std::shared_ptr<ShipSkill>> skillList{prism};
        const std::vector<std::shared_ptr<TroopBlueprint>> troopList{veteran};
        // The list names items the draw must pass over; a null pointer means there is no such
        // list.
        EXPECT_EQ(NameOf(skillReward.GetShipSkill(c.listed ? &skillList : nullptr)), c.skill) << c.what;
        EXPECT_EQ(NameOf(troopReward.GetTroopBlueprint(c.listed ? &troopList : nullptr)), c.troop) << c.what;
    }
}

// A reward built around an item gives that item whatever the draw would, and pays it once.
TEST_F(MissionRewardTest, ItemRewardsGiveTheirItemAndPayItOnlyWhileItIsLocked)
{
    const auto axe = Print("Blueprint_SurgeAxe");
    const auto berths = Skill("ShipSkill_ExtraBerths");
    const auto drudge = Troop("TroopBlueprint_Drudge");
    const MissionRewardBlueprint blueprintReward(axe);
    const MissionRewardShipSkill skillReward(berths);
    const MissionRewardTroop troopReward(drudge);
    // Each list excludes the very item its reward was built around. An ordinary draw would have to
    // skip it, so getting it back shows that the override comes first.
    const std::vector<std::shared_ptr<Blueprint>> noAxe{axe};
    const std::vector<std::shared_ptr<ShipSkill>> noBerths{berths};
    const std::vector<std::shared_ptr<TroopBlueprint>> noDrudge{drudge};
    // The casts give the three pointers one common type; without them the braced list would have
    // no single element type and the loop would not compile.
    for (const MissionReward* reward : {static_cast<const MissionReward*>(&blueprintReward),
                                        static_cast<const MissionReward*>(&skillReward),
                                        static_cast<const MissionReward*>(&troopReward)}) {
        EXPECT_EQ(reward->quality, 0.0f);
        EXPECT_EQ(reward->multiplier, 1.0f);
        EXPECT_EQ(reward->GetRewardQuantity(), "-");
    }
    EXPECT_TRUE(blueprintReward.overrideBlueprint);
    EXPECT_TRUE(skillReward.overrideShipSkill);
    EXPECT_TRUE(troopReward.overrideTroopBlueprint);
    EXPECT_EQ(blueprintReward.GetBlueprint(&noAxe), axe);
    EXPECT_EQ(skillReward.GetShipSkill(&noBerths), berths);
    EXPECT_EQ(troopReward.GetTroopBlueprint(&noDrudge), drudge);

    // The skill adds 2 deployment points, so the count is taken before paying. A second
    // application would end at points + 4 even if the skill were listed just once.
    const int points = Hub().tech->additionalDeploymentPoints;
    for (int paid = 0; paid < 2; ++paid) {
        blueprintReward.GetReward();
        skillReward.GetReward();
        troopReward.GetReward();
    }
    EXPECT_TRUE(Hub().tech->IsBlueprintUnlocked(axe.get()));
    EXPECT_EQ(std::count(Hub().tech->unlockedBlueprints.begin(), Hub().tech->unlockedBlueprints.end(), axe), 1);
    EXPECT_EQ(std::count(Hub().tech->unlockedShipSkills.begin(), Hub().tech->unlockedShipSkills.end(), berths), 1);
    EXPECT_EQ(Hub().tech->additionalDeploymentPoints, points + 2) << "the upgrade applied once";
    EXPECT_EQ(std::count(Hub().team->unlockedTroops.begin(), Hub().team->unlockedTroops.end(), drudge), 1);

    // Without an item there is nothing to pay, show or describe.
    const MissionRewardShipSkill emptySkill(nullptr);
    const MissionRewardTroop emptyTroop(nullptr);
    const MissionRewardBlueprint emptyBlueprint(nullptr);
    // A reward without an item has to return without touching the campaign, since there is nothing
    // it could unlock.
    emptySkill.GetReward();
    emptyTroop.GetReward();
    emptyBlueprint.GetReward();
    for (const MissionReward* reward : {static_cast<const MissionReward*>(&emptySkill),
                                        static_cast<const MissionReward*>(&emptyTroop),
                                        static_cast<const MissionReward*>(&emptyBlueprint)}) {
        EXPECT_EQ(reward->GetIcon(), "");
        EXPECT_EQ(reward->GetDescription(), "");
    }
}

TEST_F(MissionRewardTest, EachKindShowsItsQuantityIconAndDescription)
{
    // The currency and commander rows both expect this path, so it is set before any icon is asked
    // for.
    missions->rewardIconData = "pictures/ui/rewards/data.png";
    Hub().settings->NoctrineModifier(0);
    MissionRewardData data;
    data.SetCustomData(40);
    MissionRewardForgewright commander;
    commander.forgewrightDataBase = content.Named<Dungeon::Entities::ForgewrightDataBase>("Forgewright_Maelis");
    const MissionRewardBlueprint blueprint(Print("Blueprint_SurgeAxe"));
    const MissionRewardShipSkill skill(Skill("ShipSkill_ExtraBerths"));
    const MissionRewardTroop troop(Troop("TroopBlueprint_Drudge"));
    // The columns are checked through the base class, as a screen listing mixed rewards would see
    // them. Currency alone shows a multiplier, since it is the one kind here whose amount is
    // scaled. The commander also hides its quality, because the reward names its commander
    // directly.
    const struct {
        const MissionReward* reward;
        const char* quantity;
        const char* icon;
        const char* description;
        bool showQuality;
        bool showMultiplier;
    } cases[] = {
        {&data, "40", "pictures/ui/rewards/data.png", "", true, true},
        {&blueprint, "-", "pictures/ui/equipment/ember_glaive.png", "", true, false},
        {&skill, "-", "UI/ShipSkills/ExtraBerths", "+2 deployment points for every mission.", true, false},
        {&troop, "-", "pictures/avatars/drudge.png", "Drudge", true, false},
        {&commander, "x1", "pictures/ui/rewards/data.png", "", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reward->GetRewardQuantity(), c.quantity) << c.quantity << " " << c.icon;
        EXPECT_EQ(c.reward->GetIcon(), c.icon);
        EXPECT_EQ(c.reward->GetDescription(), c.description) << c.icon;
        EXPECT_EQ(c.reward->ShowQuality(), c.showQuality) << c.icon;
        EXPECT_EQ(c.reward->ShowMultiplier(), c.showMultiplier) << c.icon;
    }
}

// A new commander comes through the library's commander ship skill; the order's size then
// decides the four- and six-commander achievements, whether or not a commander was added.
TEST_F(MissionRewardTest, ACommanderRewardAddsItsCommanderOnceAndUnlocksTheCohortAchievements)
{
    // The cast reaches the commander a skill recruits, which is what the reward is matched
    // against.
    const auto maelis = std::dynamic_pointer_cast<ShipSkillAddForgewright>(Skill("ShipSkill_RecruitMaelis"));
    const auto tovan = std::dynamic_pointer_cast<ShipSkillAddForgewright>(Skill("ShipSkill_RecruitTovan"));
    ASSERT_NE(maelis, nullptr);
    ASSERT_NE(tovan, nullptr);
    const std::string four = AchievementConfig::ACH_BASE_12().steamId;
    const std::string six = AchievementConfig::ACH_BASE_13().steamId;
    // Achievements belong to exact sizes: going from 4 to 5 unlocks nothing. In the last row the
    // skill is already unlocked, so the order stays at 4, yet the achievement for 4 is still
    // given.
    const struct {
        const char* what;
        int before;
        bool alreadyUnlocked;
        std::size_t after;
        std::vector<std::string> achievements;
    } cases[] = {
        {"the 4th", 3, false, 4, {four}},
        {"the 5th", 4, false, 5, {}},
        {"the 6th", 5, false, 6, {six}},
        {"already unlocked at 4", 4, true, 4, {four}},
    };
    for (const auto& c : cases) {
        NewCampaign();
        // The skill of another commander and a null entry stand before the wanted one, so the
        // search has to skip both and match by commander rather than take the first entry.
        cindral->forgewrightShipSkills = {tovan, nullptr, maelis};
        // The earlier commanders are blank records, because just their number matters to the
        // achievements.
        for (int i = 0; i < c.before; ++i) Hub().team->forgewrightsData.push_back(std::make_shared<ForgewrightData>());
        if (c.alreadyUnlocked) Hub().tech->unlockedShipSkills.push_back(maelis);
        // The platform object outlives the campaign, so unlocks from the previous row are cleared.
        // The comparison below covers the whole list and so also catches an unexpected
        // achievement.
        platform->unlocked.clear();
        MissionRewardForgewright reward;
        reward.forgewrightDataBase = maelis->forgewright;
        reward.GetReward();
        EXPECT_EQ(Hub().team->forgewrightsData.size(), c.after) << c.what;
        EXPECT_TRUE(Hub().tech->HasUnlockedShipSkill(maelis.get())) << c.what;
        EXPECT_FALSE(Hub().tech->HasUnlockedShipSkill(tovan.get())) << c.what << ": another commander's skill";
        EXPECT_EQ(platform->unlocked, c.achievements) << c.what;
        // When the commander was already unlocked, the last record is one of the blank ones and
        // has no base data to compare. The int is cast to avoid comparing signed with unsigned.
        if (c.after > static_cast<std::size_t>(c.before)) {
            const auto& added = Hub().team->forgewrightsData.back();
            ASSERT_NE(added, nullptr) << c.what;
            EXPECT_EQ(added->baseData, maelis->forgewright) << c.what;
        }
    }

    SaveManager::Unload();
    // The last row left an achievement in this list, which would otherwise look like a payment
    // made outside a campaign.
    platform->unlocked.clear();
    MissionRewardForgewright outside;
    outside.forgewrightDataBase = maelis->forgewright;
    outside.GetReward();
    EXPECT_TRUE(platform->unlocked.empty()) << "outside a campaign nothing is paid";
}

// A NaN or an infinity has no int value: the mission holding such a reward does not load.
TEST(MissionRewardLoadTest, ANonFiniteQualityOrMultiplierIsALoadErrorNamingFileAndField)
{
    // Declared before the folder, the log capture is destroyed after it and so covers the folder's
    // whole lifetime.
    LogCapture log;
    DefinitionFolder folder;
    // Writes a mission whose primary objective holds the one given reward, so the rows differ in
    // nothing but the reward and its numbers.
    const auto mission = [&](const char* name, const char* reward) {
        folder.Write("Mission", name,
                     std::string(R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective", "rewards": [)") + reward + "]}");
    };
    mission("Mission_Finite", R"({"$type": "MissionRewardData", "quality": 0.25, "multiplier": 2})");
    // JSON has no number literal for NaN or infinity, so the values are written as strings.
    // Between them the three missions cover both fields, both signs of infinity and three kinds of
    // reward.
    mission("Mission_NaNQuality", R"({"$type": "MissionRewardBlueprint", "quality": "NaN"})");
    mission("Mission_InfiniteMultiplier", R"({"$type": "MissionRewardData", "multiplier": "Infinity"})");
    mission("Mission_NegativeInfiniteQuality", R"({"$type": "MissionRewardTroop", "quality": "-Infinity"})");
    folder.Load();

    // The valid mission shares the folder with the refused ones, so finding it shows that one bad
    // definition does not stop the others from loading.
    const auto finite = folder.registry.FindByName<Mission>("Mission_Finite");
    ASSERT_NE(finite, nullptr);
    ASSERT_EQ(finite->primaryObjective->rewards.size(), 1u);
    // 0.25 and 2 are exact in binary, so they can be compared for equality after parsing.
    EXPECT_EQ(finite->primaryObjective->rewards[0]->quality, 0.25f);
    EXPECT_EQ(finite->primaryObjective->rewards[0]->multiplier, 2.0f);
    const struct {
        const char* name;
        const char* field;
    } refused[] = {{"Mission_NaNQuality", "quality"},
                   {"Mission_InfiniteMultiplier", "multiplier"},
                   {"Mission_NegativeInfiniteQuality", "quality"}};
    for (const auto& c : refused) {
        EXPECT_EQ(folder.registry.FindByName<Mission>(c.name), nullptr) << c.name << " is not half-loaded";
        bool named = false;
        for (const std::string& error : folder.result.errors) {
            // Mission, field and the word "finite" must all appear in the same message. Searching
            // for them separately could succeed on pieces of different errors, for example the two
            // that both concern "quality".
            named = named || (error.find(c.name) != std::string::npos && error.find(c.field) != std::string::npos &&
                              error.find("finite") != std::string::npos);
        }
        EXPECT_TRUE(named) << c.name;
    }
}

} // namespace
} // namespace Cindral::Hub
