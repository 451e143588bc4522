#include "boot/GameNewSaveState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Data = Cindral::Boot::GameNewSaveState::Data;

// Which of the seventeen rules hold, by name, so a failure says which rule moved.
std::vector<std::string> Holding(const Data& data)
{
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
    EXPECT_TRUE(Holding(data).empty()) << "a default campaign keeps achievements";
}

TEST(GameNewSaveStateData, TheAchievementRulesAtTheirBoundaries)
{
    auto disabling = [](const char* rule) { return std::vector<std::string>{rule, "AchievementsDisabled"}; };
    const struct {
        const char* change;
        std::function<void(Data&)> apply;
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
             d.extraVexil = 50;
             d.vexilLife = 50;
             d.extraFight = 2;
             d.awakeningRoom = 5;
             d.awakeningTurn = 3;
         },
         {}},
    };
    for (const auto& c : cases) {
        Data data = Data::Default();
        c.apply(data);
        EXPECT_EQ(Holding(data), c.holding) << c.change;
    }
}

} // namespace
