/*
 * Checks how a campaign grows out of its option record: which options switch achievements off, how
 * options reach the campaign's settings, what content the hub starts with, and when something is
 * written to disk. The first two tests work on the bare record and need no campaign. The later
 * ones use the shared fixture, mostly by calling NewGame and reading the outcome back from the
 * current save. Configuration values and event listeners are static and outlive a test, so the
 * tests that change them put them back before their first assertion.
 */
#include "boot/NewCampaignFixture.h"

#include "saves/GameConfig.h"
#include "saves/GameNewSaveState.h"
#include "entities/CindralLibrary.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/SectorConfig.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/ForgewrightData.h"
#include "hub/ShipSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Data = Cindral::Boot::GameNewSaveState::Data;

// Which of the seventeen rules hold, by name, so a failure says which rule moved.
std::vector<std::string> Holding(const Data& data)
{
    // The order of this table is the order of the returned names, and the expected lists rely on
    // it: the single disabling rules stand before AchievementsDisabled, the unlockable ones after
    // it.
    const std::pair<const char*, bool (Data::*)() const> rules[] = {
        {"Awakening", &Data::AwakeningAchievementDisabled},
        {"AwakeningRoom", &Data::AwakeningRoomAchievementDisabled},
        {"AwakeningTurn", &Data::AwakeningTurnAchievementDisabled},
        {"ForgewrightLife", &Data::ForgewrightLifeAchievementDisabled},
        {"ExtraVexil", &Data::ExtraVexilAchievementDisabled},
        {"VexilLife", &Data::VexilLifeAchievementDisabled},
        {"ExtraFight", &Data::ExtraFightAchievementDisabled},
        {"NarrativeEvent", &Data::NarrativeEventAchievementDisabled},
        {"GlyphEvent", &Data::GlyphEventAchievementDisabled},
        {"NoctrineStart", &Data::NoctrineStartAchievementDisabled},
        {"NoctrineModifier", &Data::NoctrineModifierAchievementDisabled},
        {"Canticle", &Data::CanticleAchievementDisabled},
        {"AchievementsDisabled", &Data::AchievementsDisabled},
        {"MeleeWeaponOnlyUnlockable", &Data::MeleeWeaponOnlyAchievementUnlockable},
        {"AoeWeaponDisabledUnlockable", &Data::AoeWeaponDisabledAchievementUnlockable},
        {"NoctrineStartUnlockable", &Data::NoctrineStartAchievementUnlockable},
        {"CanticleUnlockable", &Data::CanticleAchievementUnlockable},
    };
    std::vector<std::string> holding;
    for (const auto& [name, rule] : rules) {
        // The inner parentheses are required, since a call binds tighter than the member pointer
        // operator.
        if ((data.*rule)()) holding.emplace_back(name);
    }
    return holding;
}

TEST(GameNewSaveStateData, ANewRecordHasTheNewGameDefaults)
{
    using DIFFICULTY = Data::DIFFICULTY;
    const Data data = Data::Default();
    EXPECT_EQ(data.startDifficulty, DIFFICULTY::NORMAL);
    EXPECT_EQ(data.difficulty, DIFFICULTY::NORMAL);
    // The start fields differ from the campaign options' defaults (true, 300, 3) on purpose.
    EXPECT_EQ(data.startAvailableWeapon, 0);
    EXPECT_FALSE(data.startAoeWeapon);
    EXPECT_EQ(data.startNoctrineStart, 0);
    EXPECT_EQ(data.startCanticle, 0);
    // A single set flag makes the whole expression true and fails the check.
    EXPECT_FALSE(data.skipTutorial || data.ironmanMod || data.permadeath || data.schismarDlc || data.skillCooldown ||
                 data.techWeaponOne || data.enhancedExploration);
    EXPECT_TRUE(data.awakening && data.narrativeEvent && data.glyphEvent && data.aoeWeapon);
    EXPECT_EQ(data.awakeningRoom, 2);
    EXPECT_EQ(data.awakeningTurn, 1);
    EXPECT_EQ(data.extraMovement, 1);
    EXPECT_EQ(data.noctrineStart, 300);
    EXPECT_EQ(data.canticle, 3);
    EXPECT_EQ(data.forgewrightLife + data.extraVexil + data.vexilLife + data.extraFight + data.discipline +
                  data.availableWeapon + data.noctrineModifier,
              0);
    // Empty covers the unlockable rules as well: with availableWeapon 0, area weapons on,
    // noctrineStart 300 and canticle 3, none of those four holds either.
    EXPECT_TRUE(Holding(data).empty()) << "a default campaign keeps achievements";
}

TEST(GameNewSaveStateData, TheAchievementRulesAtTheirBoundaries)
{
    // One broken limit is enough to raise AchievementsDisabled too, so a disabling case expects
    // two names, in table order.
    auto disabling = [](const char* rule) { return std::vector<std::string>{rule, "AchievementsDisabled"}; };
    // Neighbouring values pin each limit. A noctrineStart of 300 holds no rule while 301 disables
    // achievements, and canticle does the same at 3 and 4. At the low end 0 makes the matching
    // unlockable rule hold and 1 no longer does. For availableWeapon only 2 counts, not 1.
    const struct {
        const char* change;
        std::function<void(Data&)> apply;
        // The complete list of names expected, so a case also fails when a rule it did not mean to
        // touch starts to hold.
        std::vector<std::string> holding;
    } cases[] = {
        {"noctrineStart 300", [](Data& d) { d.noctrineStart = 300; }, {}},
        {"canticle 3", [](Data& d) { d.canticle = 3; }, {}},
        {"noctrineStart 301", [](Data& d) { d.noctrineStart = 301; }, disabling("NoctrineStart")},
        {"canticle 4", [](Data& d) { d.canticle = 4; }, disabling("Canticle")},
        {"forgewrightLife 1", [](Data& d) { d.forgewrightLife = 1; }, disabling("ForgewrightLife")},
        {"awakeningRoom 1", [](Data& d) { d.awakeningRoom = 1; }, disabling("AwakeningRoom")},
        {"awakeningTurn 0", [](Data& d) { d.awakeningTurn = 0; }, disabling("AwakeningTurn")},
        {"extraVexil -1", [](Data& d) { d.extraVexil = -1; }, disabling("ExtraVexil")},
        {"vexilLife -1", [](Data& d) { d.vexilLife = -1; }, disabling("VexilLife")},
        {"extraFight -1", [](Data& d) { d.extraFight = -1; }, disabling("ExtraFight")},
        {"noctrineModifier 1", [](Data& d) { d.noctrineModifier = 1; }, disabling("NoctrineModifier")},
        {"awakening off", [](Data& d) { d.awakening = false; }, disabling("Awakening")},
        {"narrativeEvent off", [](Data& d) { d.narrativeEvent = false; }, disabling("NarrativeEvent")},
        {"glyphEvent off", [](Data& d) { d.glyphEvent = false; }, disabling("GlyphEvent")},
        {"availableWeapon 2", [](Data& d) { d.availableWeapon = 2; }, {"MeleeWeaponOnlyUnlockable"}},
        {"availableWeapon 1", [](Data& d) { d.availableWeapon = 1; }, {}},
        {"aoeWeapon off", [](Data& d) { d.aoeWeapon = false; }, {"AoeWeaponDisabledUnlockable"}},
        {"noctrineStart 0", [](Data& d) { d.noctrineStart = 0; }, {"NoctrineStartUnlockable"}},
        {"noctrineStart 1", [](Data& d) { d.noctrineStart = 1; }, {}},
        {"canticle 0", [](Data& d) { d.canticle = 0; }, {"CanticleUnlockable"}},
        {"canticle 1", [](Data& d) { d.canticle = 1; }, {}},
        // Options that no rule reads.
        {"extraVexil 50, vexilLife 50, extraFight 2, awakeningRoom 5, awakeningTurn 3",
         [](Data& d) {
             // These values lie on the other side of limits tested above: extraVexil disables at
             // -1 but not at 50, awakeningRoom at 1 but not at 5, awakeningTurn at 0 but not at 3.
             // The rules look in one direction only.
             d.extraVexil = 50;
             d.vexilLife = 50;
             d.extraFight = 2;
             d.awakeningRoom = 5;
             d.awakeningTurn = 3;
         },
         {}},
    };
    for (const auto& c : cases) {
        // A fresh default record for each case keeps changes from adding up, so the names found
        // come from one change alone.
        Data data = Data::Default();
        c.apply(data);
        EXPECT_EQ(Holding(data), c.holding) << c.change;
    }
}

} // namespace

namespace BootTests {
namespace {

using Cindral::Boot::GameConfig;
using Cindral::Boot::GameNewSaveState;
using Cindral::Dungeon::Entities::CindralLibrary;
using Data = GameNewSaveState::Data;
using DIFFICULTY = Data::DIFFICULTY;
using Names = std::vector<std::string>;

// Turns a list of asset pointers into names, so that a failed comparison prints readable text and
// also checks the order. A null entry becomes "<null>" and shows up as a mismatch instead of being
// dereferenced.
template <class List>
Names NamesOf(const List& assets)
{
    Names names;
    for (const auto& asset : assets) names.push_back(asset ? asset->name : "<null>");
    return names;
}

class NewGameTest : public NewCampaignTest {
protected:
    // Looks up the current campaign on each call and does not check for null, so a campaign must
    // be current. A reference taken before another NewGame belongs to the earlier campaign.
    Cindral::Saves::SaveDataStarhold& Current() { return *SaveManager::Get()->dataStarhold; }
    // Can hold only while no ironman campaign has been started, since those reach the disk at
    // once.
    bool NothingWritten() { return fs::is_empty(Root()); }
};

// Every option away from its default, and the record's own start fields at values the campaign
// must not take, so a setter copied from the wrong field shows.
Data Unusual()
{
    Data d;
    d.startDifficulty = DIFFICULTY::CASUAL;
    // Against availableWeapon 1 below: a campaign that took its start value from this field would
    // report 7 where the test expects 1.
    d.startAvailableWeapon = 7;
    d.startAoeWeapon = false;
    d.startNoctrineStart = 9;
    d.startCanticle = 8;
    d.difficulty = DIFFICULTY::HARD;
    d.skipTutorial = true;
    // The ironman option is left off in this record; with it on, the campaign would be saved at
    // once and the check for an empty folder would fail.
    d.permadeath = true;
    d.schismarDlc = true;
    d.awakening = false;
    d.awakeningRoom = 5;
    d.awakeningTurn = 3;
    d.forgewrightLife = 25;
    d.extraVexil = 40;
    // Negative values occur here and in extraMovement, so the copy has to keep the sign.
    d.vexilLife = -10;
    d.extraFight = 2;
    d.extraMovement = -1;
    d.discipline = 1;
    d.skillCooldown = true;
    d.techWeaponOne = true;
    d.enhancedExploration = true;
    d.narrativeEvent = false;
    d.glyphEvent = false;
    d.availableWeapon = 1;
    d.aoeWeapon = false;
    d.noctrineStart = 150;
    d.noctrineModifier = 20;
    d.canticle = 2;
    return d;
}

TEST_F(NewGameTest, CopiesEveryOptionAndTakesTheStartValuesFromTheCurrentOnes)
{
    const Data options = Unusual();
    GameNewSaveState::NewGame(options);
    ASSERT_NE(SaveManager::Get(), nullptr);
    auto& s = Current().Settings();
    // Each entry pairs the value read with the value expected. Enums and flags are turned into int
    // so that one table can hold them, and the map reports failures sorted by name.
    const std::map<std::string, std::pair<int, int>> fields = {
        {"StartDifficulty", {int(s.StartDifficulty()), int(DIFFICULTY::HARD)}},
        {"StartAvailableWeapon", {s.StartAvailableWeapon(), 1}},
        {"StartAoeWeapon", {s.StartAoeWeapon(), false}},
        {"StartNoctrineStart", {s.StartNoctrineStart(), 150}},
        {"StartCanticle", {s.StartCanticle(), 2}},
        {"Difficulty", {int(s.Difficulty()), int(DIFFICULTY::HARD)}},
        {"IronmanMod", {s.IronmanMod(), false}},
        {"Permadeath", {s.Permadeath(), true}},
        {"SchismarDlc", {s.SchismarDlc(), true}},
        {"Awakening", {s.Awakening(), false}},
        {"AwakeningRoom", {s.AwakeningRoom(), 5}},
        {"AwakeningTurn", {s.AwakeningTurn(), 3}},
        {"ForgewrightLife", {s.ForgewrightLife(), 25}},
        {"ExtraVexil", {s.ExtraVexil(), 40}},
        {"VexilLife", {s.VexilLife(), -10}},
        {"ExtraFight", {s.ExtraFight(), 2}},
        {"ExtraMovement", {s.ExtraMovement(), -1}},
        {"Discipline", {s.Discipline(), 1}},
        {"SkillCooldown", {s.SkillCooldown(), true}},
        {"TechWeaponOne", {s.TechWeaponOne(), true}},
        {"EnhancedExploration", {s.EnhancedExploration(), true}},
        {"NarrativeEvent", {s.NarrativeEvent(), false}},
        {"GlyphEvent", {s.GlyphEvent(), false}},
        {"AvailableWeapon", {s.AvailableWeapon(), 1}},
        {"AoeWeapon", {s.AoeWeapon(), false}},
        {"NoctrineStart", {s.NoctrineStart(), 150}},
        {"NoctrineModifier", {s.NoctrineModifier(), 20}},
        {"Canticle", {s.Canticle(), 2}},
    };
    // EXPECT rather than ASSERT, so one run lists each wrong field and not just the first.
    for (const auto& [name, values] : fields) EXPECT_EQ(values.first, values.second) << name;
    // The tutorial skip is the caller's: the story is still at its start.
    EXPECT_FALSE(Current().story->IsIntroTutorialEnded());
    EXPECT_TRUE(NothingWritten());
}

TEST_F(NewGameTest, SeedsTheHubRecordWithTheShippedNewGameContent)
{
    std::vector<int> currencyHeard;
    std::vector<float> countdownHeard;
    const Brasswick::Delegates::Delegate<int> onCurrency = [&](int v) { currencyHeard.push_back(v); };
    const Brasswick::Delegates::Delegate<float> onCountdown = [&](float v) { countdownHeard.push_back(v); };
    // The listeners are added before NewGame because the notifications are raised while it runs.
    // They are named objects so that the same ones can be handed to Remove afterwards.
    Cindral::Hub::StarholdConfig::OnResourceDataValueChanged.Add(onCurrency);
    Cindral::Hub::StarholdConfig::OnCountdownValueChanged.Add(onCountdown);
    const auto before = SaveManager::Get();

    GameNewSaveState::NewGame(Data::Default());

    // Both listeners write into vectors local to this test. They have to go before the first
    // ASSERT, which may leave the function early and would otherwise keep them registered with
    // dangling references.
    Cindral::Hub::StarholdConfig::OnResourceDataValueChanged.Remove(onCurrency);
    Cindral::Hub::StarholdConfig::OnCountdownValueChanged.Remove(onCountdown);
    ASSERT_NE(SaveManager::Get(), nullptr);
    EXPECT_NE(SaveManager::Get(), before);
    auto& hub = Current();

    // The starting currency comes with the tutorial, not here.
    EXPECT_EQ(hub.resources->data, 0);
    // A list with a single zero means that listeners hear the value exactly once, although it is
    // 0. No notification, or a second one, would fail; the countdown below is held to the same
    // rule.
    EXPECT_EQ(currencyHeard, std::vector<int>{0});
    EXPECT_EQ(hub.story->OverallVexilCountdown(), 0);
    EXPECT_EQ(hub.story->VirtualOverallVexilCountdown(), 0);
    EXPECT_EQ(countdownHeard, std::vector<float>{0.0f});

    EXPECT_EQ(NamesOf(hub.canticles->owneds), Names{"Canticle_Yssalune"});
    // Guards the element access below, which would be undefined on an empty list.
    ASSERT_EQ(hub.canticles->owneds.size(), 1u);
    EXPECT_EQ(hub.canticles->owneds[0]->type, Cindral::Hub::CANTICLE::YSSALUNE);
    EXPECT_EQ(hub.canticles->owneds[0]->level, Cindral::Hub::CANTICLE_LEVEL::LVL_1);

    // One fresh commander record per default definition, in list order.
    const auto definitions = GameConfig::GetDefaultForgewrights();
    ASSERT_EQ(definitions.size(), 2u);
    // The loop walks both lists with one index, so their sizes must agree before it starts.
    ASSERT_EQ(hub.team->forgewrightsData.size(), definitions.size());
    // A set drops duplicates: two commanders sharing a GUID would leave one entry, and the size
    // check after the loop would find 1 instead of 2.
    std::set<std::string> guids;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const auto& commander = hub.team->forgewrightsData[i];
        EXPECT_EQ(commander->baseData, definitions[i]) << i;
        EXPECT_EQ(commander->skillTreePoints, 1) << i;
        guids.insert(commander->GetGuid().ToString());
    }
    EXPECT_EQ(guids.size(), definitions.size()) << "each commander has a GUID of its own";

    EXPECT_EQ(NamesOf(hub.tech->unlockedBlueprints),
              (Names{"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_PlateHelm"}));
    EXPECT_EQ(NamesOf(hub.team->unlockedTroops), Names{"TroopBlueprint_Ranger"});
    EXPECT_EQ(hub.team->nbForgewrightSlots, 4);
    EXPECT_EQ(hub.team->nbTroopSlots, 2);
    // The shipped ship skill adds two deployment points, once.
    EXPECT_EQ(NamesOf(hub.tech->unlockedShipSkills), Names{"ShipSkill_ExtraBerths"});
    EXPECT_EQ(hub.tech->additionalDeploymentPoints, 2);
    EXPECT_TRUE(hub.story->GetUnlockedSectors().empty());
    EXPECT_TRUE(NothingWritten());
}

TEST_F(NewGameTest, OnlyTheBlueprintsTheWeaponOptionsAllowAreUnlocked)
{
    const Names all{"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_PlateHelm"};
    // Value 1 drops the SurgeAxe, value 2 drops the ArcRifle and the ShardMortar, and turning
    // aoeWeapon off drops the ShardMortar. Both filters apply together: 1 with aoeWeapon off
    // leaves the ArcRifle and the PlateHelm. The PlateHelm passes in each row, and a value of 3
    // filters nothing.
    const struct {
        int availableWeapon;
        bool aoeWeapon;
        Names unlocked;
    } cases[] = {
        {0, true, all},
        {1, true, {"Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_PlateHelm"}},
        {2, true, {"Blueprint_SurgeAxe", "Blueprint_PlateHelm"}},
        {0, false, {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_PlateHelm"}},
        {1, false, {"Blueprint_ArcRifle", "Blueprint_PlateHelm"}},
        {3, true, all},
    };
    for (const auto& c : cases) {
        Data options;
        options.availableWeapon = c.availableWeapon;
        options.aoeWeapon = c.aoeWeapon;
        // Each pass replaces the current campaign, so unlocks of the previous row do not carry
        // over.
        GameNewSaveState::NewGame(options);
        EXPECT_EQ(NamesOf(Current().tech->unlockedBlueprints), c.unlocked)
            << "availableWeapon " << c.availableWeapon << ", aoeWeapon " << c.aoeWeapon;
    }
}

TEST_F(NewGameTest, TheLibraryUnlocksNothingOutsideACampaign)
{
    // Default options would allow this blueprint, so a refusal below comes from the lack of a
    // campaign and not from the weapon filter.
    const auto axe = content.Named<Cindral::Hub::Blueprint>("Blueprint_SurgeAxe");
    SaveManager::Unload();
    EXPECT_FALSE(CindralLibrary::IsBlueprintAvailable(axe));
    // A null blueprint gets the same plain answer when no campaign is current.
    EXPECT_FALSE(CindralLibrary::IsBlueprintAvailable(nullptr));
    // A hub record without options is no campaign either, and asking makes none.
    auto state = SaveState::Create(3, TYPE::NORMAL);
    state->dataStarhold->settings = nullptr;
    SaveManager::Set(state);
    EXPECT_FALSE(CindralLibrary::IsBlueprintAvailable(axe));
    CindralLibrary::UnlockBlueprint(axe);
    // The unlock request obeys the same condition as the query: without options the blueprint is
    // not added, even though a hub record is there to take it.
    EXPECT_TRUE(state->dataStarhold->tech->unlockedBlueprints.empty());
    EXPECT_EQ(state->dataStarhold->settings, nullptr);
}

TEST_F(NewGameTest, UnlockingAllSectorsAddsTheLibrarysSectorsInOrder)
{
    GameConfig::UNLOCK_ALL_SECTORS = true;
    GameNewSaveState::NewGame(Data::Default());
    // Switched off straight after the call, because the ASSERT below may return early and would
    // leave the flag on for later tests.
    GameConfig::UNLOCK_ALL_SECTORS = false;
    const auto& expected = CindralLibrary::Instance()->GetAllSectorConfigs();
    // With an empty library the comparison below would pass on two empty lists and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Current().story->GetUnlockedSectors(), expected);
}

TEST_F(NewGameTest, ADefaultCanticleMissingFromTheConfigurationIsLeftOutWithAWarning)
{
    using Cindral::Hub::CANTICLE;
    using Cindral::Hub::CANTICLE_LEVEL;
    // A copy, not a reference, so the shipped list survives the assignment below and can be
    // restored.
    const auto shipped = GameConfig::DEFAULT_CANTICLES;
    // One entry the configuration has and one it lacks: the missing one must not cost the campaign
    // the other.
    GameConfig::DEFAULT_CANTICLES = {{CANTICLE::YSSALUNE, CANTICLE_LEVEL::LVL_1},
                                     {CANTICLE::PRAYER_OF_TITANIUM, CANTICLE_LEVEL::LVL_3}};
    GameNewSaveState::NewGame(Data::Default());
    GameConfig::DEFAULT_CANTICLES = shipped;
    EXPECT_EQ(NamesOf(Current().canticles->owneds), Names{"Canticle_Yssalune"});
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"canticle", "8", "3"}), 1);
}

TEST_F(NewGameTest, AnIronmanCampaignIsOnDiskAtOnce)
{
    // Errors are compared as a difference, so anything logged before this point does not count
    // against the new campaign.
    const int errorsBefore = log.Count(Brasswick::Engine::LogType::Error);
    Data options;
    options.ironmanMod = true;
    GameNewSaveState::NewGame(options);
    // The slot is taken from the campaign itself, so the test does not depend on which index a new
    // campaign receives.
    const int index = SaveManager::Get()->data.index;
    EXPECT_TRUE(fs::is_regular_file(Slot(std::to_string(index)) / "SaveState.sav"));
    EXPECT_TRUE(fs::is_regular_file(Slot(std::to_string(index)) / "Meta.sav"));
    ASSERT_NE(SaveManager::Get(index), nullptr) << "the slot is listed";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), errorsBefore);
}

TEST_F(NewGameTest, AFailedIronmanSaveIsLoggedAndTheNextSavePointWritesTheCampaign)
{
    // Armed before NewGame, since the ironman save happens inside that call.
    files.FailOn(SaveTests::FaultyFileSystem::Op::Write, "Meta.sav", 1, "disk full");
    Data options;
    options.ironmanMod = true;
    options.noctrineModifier = 20;
    GameNewSaveState::NewGame(options);

    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ironman", "disk full"}), 1);
    // The campaign started all the same.
    ASSERT_NE(SaveManager::Get(), nullptr);
    // The failed save must not turn the option off or cut the setup short: the campaign stays
    // ironman and has both its commanders.
    EXPECT_TRUE(Current().Settings().IronmanMod());
    EXPECT_EQ(Current().team->forgewrightsData.size(), 2u);
    // Read once, before the second save, so the last check shows that the retry filled the slot
    // the failed save was meant for.
    const int index = SaveManager::Get()->data.index;
    // The failed write leaves no Meta.sav behind, which makes its presence after the next save
    // proof of that save.
    EXPECT_FALSE(fs::exists(Slot(std::to_string(index)) / "Meta.sav"));

    SaveResult result;
    SaveManager::Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_TRUE(fs::is_regular_file(Slot(std::to_string(index)) / "Meta.sav"));
}

} // namespace
} // namespace BootTests
