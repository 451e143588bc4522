/*
 * Pins how campaign options behave, from their default values to the achievement rule they feed.
 * The first three tests work on bare SaveDataStarholdSettings objects and check the movement cost,
 * the defaults and the copy that ToData makes for a new game. The last two need a campaign,
 * because there the Awakening option decides whether achievements are disabled. That answer
 * reaches AchievementConfig through a rule kept in static state, so the fixture clears the rule
 * around each test, and start-up has to install it before it is asked.
 */
#include "CampaignFixture.h"

#include "boot/GameInitialize.h"
#include "saves/GameNewSaveState.h"
#include "framework/Platform/AchievementConfig.h"
#include "saves/SaveDataStarholdSettings.h"

#include <string>

namespace SaveTests {
namespace {

using Cindral::Saves::SaveDataStarholdSettings;
using DIFFICULTY = SaveDataStarholdSettings::DIFFICULTY;
using Brasswick::Platform::AchievementConfig;

// With option -1 the cost is one more than the moves already made, so after 2 moves it is 3. With
// another option the cost is the option itself, whatever the move count. Both results are raised
// to at least 1: -1 with -4 moves would give -3 and option -5 would give -5, yet both rows expect
// 1.
TEST(CampaignOptions, ExtraMovementCostRisesOnlyWhenTheOptionIsMinusOneAndIsAtLeastOne)
{
    const struct {
        int option;
        int movesDone;
        int cost;
    } cases[] = {
        {-1, 0, 1}, {-1, 1, 2}, {-1, 2, 3}, {-1, -4, 1}, {2, 0, 2},  {2, 3, 2},
        {-5, 0, 1}, {-5, 4, 1}, {0, 0, 1},  {0, 2, 1},   {1, 7, 1},
    };
    // One object serves all rows. Each row overwrites the option before reading the cost, so no
    // row depends on the one before it.
    SaveDataStarholdSettings settings;
    for (const auto& c : cases) {
        settings.ExtraMovement(c.option);
        EXPECT_EQ(settings.GetExtraMovementCost(c.movesDone), c.cost)
            << "option " << c.option << ", " << c.movesDone << " moves made";
    }
    // No option is ever set on this object, so the cost must also work straight after
    // construction, without GetDefault or DataLoaded.
    SaveDataStarholdSettings unset;
    EXPECT_EQ(unset.GetExtraMovementCost(5), 1) << "the default option, 1";
}

TEST(CampaignOptions, EveryOptionDefaultsAsTheTableSaysWhetherSetOrReadUnset)
{
    // The start fields default to true, 300 and 3 here, unlike the new-game record's false,
    // 0 and 0: a constant copied from the wrong table shows up in this table.
    using S = SaveDataStarholdSettings;
    // Lambdas without captures convert to plain function pointers, which lets one table hold
    // getters of different return types. Flags and enums are cast to int, so a flag's row says 1
    // for true and 0 for false.
    const struct {
        const char* option;
        int (*read)(S&);
        int expected;
    } cases[] = {
        {"StartDifficulty", [](S& s) { return static_cast<int>(s.StartDifficulty()); }, 1},
        {"StartAvailableWeapon", [](S& s) { return s.StartAvailableWeapon(); }, 0},
        {"StartAoeWeapon", [](S& s) { return static_cast<int>(s.StartAoeWeapon()); }, 1},
        {"StartNoctrineStart", [](S& s) { return s.StartNoctrineStart(); }, 300},
        {"StartCanticle", [](S& s) { return s.StartCanticle(); }, 3},
        {"Difficulty", [](S& s) { return static_cast<int>(s.Difficulty()); }, 1},
        {"IronmanMod", [](S& s) { return static_cast<int>(s.IronmanMod()); }, 0},
        {"SchismarDlc", [](S& s) { return static_cast<int>(s.SchismarDlc()); }, 0},
        {"Permadeath", [](S& s) { return static_cast<int>(s.Permadeath()); }, 0},
        {"Awakening", [](S& s) { return static_cast<int>(s.Awakening()); }, 1},
        {"AwakeningRoom", [](S& s) { return s.AwakeningRoom(); }, 2},
        {"AwakeningTurn", [](S& s) { return s.AwakeningTurn(); }, 1},
        {"ForgewrightLife", [](S& s) { return s.ForgewrightLife(); }, 0},
        {"ExtraVexil", [](S& s) { return s.ExtraVexil(); }, 0},
        {"VexilLife", [](S& s) { return s.VexilLife(); }, 0},
        {"ExtraFight", [](S& s) { return s.ExtraFight(); }, 0},
        {"ExtraMovement", [](S& s) { return s.ExtraMovement(); }, 1},
        {"Discipline", [](S& s) { return s.Discipline(); }, 0},
        {"SkillCooldown", [](S& s) { return static_cast<int>(s.SkillCooldown()); }, 0},
        {"TechWeaponOne", [](S& s) { return static_cast<int>(s.TechWeaponOne()); }, 0},
        {"EnhancedExploration", [](S& s) { return static_cast<int>(s.EnhancedExploration()); }, 0},
        {"NarrativeEvent", [](S& s) { return static_cast<int>(s.NarrativeEvent()); }, 1},
        {"GlyphEvent", [](S& s) { return static_cast<int>(s.GlyphEvent()); }, 1},
        {"AvailableWeapon", [](S& s) { return s.AvailableWeapon(); }, 0},
        {"AoeWeapon", [](S& s) { return static_cast<int>(s.AoeWeapon()); }, 1},
        {"NoctrineStart", [](S& s) { return s.NoctrineStart(); }, 300},
        {"NoctrineModifier", [](S& s) { return s.NoctrineModifier(); }, 0},
        {"Canticle", [](S& s) { return s.Canticle(); }, 3},
    };
    // Settings can come by their values in three ways: nothing stored, values set by GetDefault,
    // or gaps filled by DataLoaded. A getter must give the same answer for all three.
    S unset;
    auto set = S::GetDefault();
    S loaded;
    loaded.DataLoaded();
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(unset), c.expected) << c.option << " read unset";
        EXPECT_EQ(c.read(*set), c.expected) << c.option << " after SetDefaultValues";
        EXPECT_EQ(c.read(loaded), c.expected) << c.option << " filled by DataLoaded";
    }
}

TEST(CampaignOptions, ToDataTakesTheCurrentOptionsAndLeavesTwoFieldsAtTheRecordsDefaults)
{
    auto settings = SaveDataStarholdSettings::GetDefault();
    // The start fields say something else: ToData must not read them.
    settings->StartDifficulty(DIFFICULTY::CASUAL);
    // These start values differ from the current options set further down, for example 999 against
    // 150 for the Noctrine start, so a field copied from the wrong side fails its check.
    settings->StartAvailableWeapon(1);
    settings->StartAoeWeapon(true);
    settings->StartNoctrineStart(999);
    settings->StartCanticle(9);
    // The hub's difficulty window changed the difficulty.
    settings->Difficulty(DIFFICULTY::HARD);
    // From here on the values differ from the option defaults, and the counts from AwakeningRoom
    // to ExtraFight run 3, 4, 5, 6, 7, 8, so two swapped fields cannot go unnoticed.
    settings->IronmanMod(true);
    settings->SchismarDlc(true);
    settings->Permadeath(true);
    settings->Awakening(false);
    settings->AwakeningRoom(3);
    settings->AwakeningTurn(4);
    settings->ForgewrightLife(5);
    settings->ExtraVexil(6);
    settings->VexilLife(7);
    settings->ExtraFight(8);
    settings->ExtraMovement(-1);
    settings->Discipline(1);
    settings->SkillCooldown(true);
    settings->TechWeaponOne(true);
    settings->EnhancedExploration(true);
    settings->NarrativeEvent(false);
    settings->GlyphEvent(false);
    settings->AvailableWeapon(2);
    settings->AoeWeapon(false);
    settings->NoctrineStart(150);
    settings->NoctrineModifier(11);
    settings->Canticle(1);

    // The record is a copy of the options at this moment. Later changes to the settings do not
    // reach it, which is why the end of the test calls ToData again.
    const auto data = settings->ToData();
    // One option feeds two fields: HARD must arrive in both, and the CASUAL of the start field in
    // neither. The weapon, Noctrine and Canticle pairs follow the same rule.
    EXPECT_EQ(data.startDifficulty, DIFFICULTY::HARD);
    EXPECT_EQ(data.difficulty, DIFFICULTY::HARD);
    EXPECT_EQ(data.startAvailableWeapon, 2);
    EXPECT_FALSE(data.startAoeWeapon);
    EXPECT_EQ(data.startNoctrineStart, 150);
    EXPECT_EQ(data.startCanticle, 1);
    EXPECT_TRUE(data.ironmanMod);
    EXPECT_TRUE(data.schismarDlc);
    EXPECT_TRUE(data.permadeath);
    EXPECT_FALSE(data.awakening);
    EXPECT_EQ(data.awakeningRoom, 3);
    EXPECT_EQ(data.awakeningTurn, 4);
    EXPECT_EQ(data.forgewrightLife, 5);
    EXPECT_EQ(data.extraVexil, 6);
    EXPECT_EQ(data.vexilLife, 7);
    EXPECT_EQ(data.extraFight, 8);
    EXPECT_EQ(data.extraMovement, -1);
    EXPECT_EQ(data.discipline, 1);
    EXPECT_TRUE(data.skillCooldown);
    EXPECT_TRUE(data.enhancedExploration);
    EXPECT_FALSE(data.narrativeEvent);
    EXPECT_FALSE(data.glyphEvent);
    EXPECT_EQ(data.availableWeapon, 2);
    EXPECT_FALSE(data.aoeWeapon);
    EXPECT_EQ(data.noctrineStart, 150);
    EXPECT_EQ(data.noctrineModifier, 11);
    EXPECT_EQ(data.canticle, 1);
    // Taking the record's own Default() instead of literals keeps these two checks right if the
    // defaults change.
    const auto defaults = Cindral::Boot::GameNewSaveState::Data::Default();
    EXPECT_EQ(data.techWeaponOne, defaults.techWeaponOne) << "not copied, although the option is on";
    EXPECT_EQ(data.skipTutorial, defaults.skipTutorial);

    // The other way round, so that a start field left at the record's default cannot pass.
    settings->StartAoeWeapon(false);
    settings->AoeWeapon(true);
    EXPECT_TRUE(settings->ToData().startAoeWeapon);
}

// The campaign rule outlives a single test, so it is emptied on both sides: a rule left by an
// earlier test cannot satisfy the start-up test, and none is left for later ones.
class CampaignAchievements : public CampaignTest {
protected:
    CampaignAchievements() { AchievementConfig::SetCampaignRule({}); }
    // A derived destructor body runs before the base destructor, so the rule is gone before the
    // campaign fixture is taken down.
    ~CampaignAchievements() override { AchievementConfig::SetCampaignRule({}); }
};

TEST_F(CampaignAchievements, AwakeningOffAtTheStartDisablesAchievementsForTheWholeCampaign)
{
    auto& settings = Hub().Settings();
    EXPECT_FALSE(settings.AchievementsDisabled());
    settings.Awakening(false);
    EXPECT_TRUE(settings.AchievementsDisabled());
    // What the difficulty window may change later cannot bring them back.
    settings.StartDifficulty(DIFFICULTY::IMPOSSIBLE);
    // Both difficulty fields are raised to the hardest setting, so neither the start value nor the
    // current one can outweigh Awakening being off.
    settings.Difficulty(DIFFICULTY::IMPOSSIBLE);
    settings.AwakeningRoom(5);
    settings.AwakeningTurn(5);
    settings.ExtraVexil(50);
    settings.VexilLife(50);
    settings.ExtraFight(3);
    settings.NoctrineModifier(0);
    settings.Canticle(0);
    EXPECT_TRUE(settings.AchievementsDisabled());
    // The disabled state must survive the slot as well, so the settings are fetched again through
    // Hub() and not read through the older reference.
    SaveAndLoad();
    EXPECT_TRUE(Hub().Settings().AchievementsDisabled());
}

TEST_F(CampaignAchievements, StartUpHandsThePlatformTheCurrentCampaignsRule)
{
    Cindral::Boot::GameInitialize::InitializePlatform();
    // Without a rule, the "not disabled" answer below would say nothing about the campaign, so the
    // test stops here if none was installed.
    ASSERT_TRUE(AchievementConfig::HasCampaignRule());
    EXPECT_FALSE(AchievementConfig::AchievementUnlockConstraint()) << "a default campaign keeps achievements";
    Hub().Settings().Awakening(false);
    EXPECT_EQ(SaveDataStarholdSettings::CurrentCampaignAchievementsDisabled(), std::optional<bool>(true));
    // InitializePlatform is not called a second time: the installed rule looks at the campaign
    // whenever it is asked, so the changed option counts at once.
    EXPECT_TRUE(AchievementConfig::AchievementUnlockConstraint());

    // A campaign without its hub record has no settings to ask. The answer is then nullopt, which
    // is distinct from false.
    campaign->dataStarhold = nullptr;
    EXPECT_EQ(SaveDataStarholdSettings::CurrentCampaignAchievementsDisabled(), std::nullopt);
    SaveManager::Unload();
    EXPECT_EQ(SaveDataStarholdSettings::CurrentCampaignAchievementsDisabled(), std::nullopt);
    // The rule is still installed but has no campaign to judge, and an unknown answer must not
    // block achievements.
    EXPECT_FALSE(AchievementConfig::AchievementUnlockConstraint());
}

} // namespace
} // namespace SaveTests
