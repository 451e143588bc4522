#include "tasks/LifeTaskFixture.h"

#include "data/Attribute.h"
#include "data/AttributeHPMax.h"
#include "entities/NodeVexilWarriorData.h"
#include "support/LogCapture.h"
#include "tasks/unitturn/TaskINodeDestroyableInit.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

namespace LifeTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeDestroyableInit;
using UnitTurn::Tasks::TaskINodeDestroyableUpdateLife;
using ARMOR_TYPE = Entities::EntityControllableDataBase::ARMOR_TYPE;

using LifeTaskTest = LifeTaskFixture;
// The bar-state, obstacle and portrait steps a life update queues.
const std::vector<std::string> kBarSteps{"StepHUDINodeDestroyableHealthReveal", "StepHUDINodeDestroyableHealthSetStateNormal",
                                         "StepHUDINodeDestroyableHealthSetStateRegenerate", "StepINodeObstacleDisable",
                                         "StepUICharactersRefresh"};

// What is tested: the health roll of a unit entering the battle, over the side, the save's enemy
// life modifier and the random cut.
// Actions: init the risen warrior (10 HP, cut up to 3) on each side, with and without a save
// modifying enemy life by 25, over many seeds; then with a cut of 50 and of -3.
// Expected: the enemy rolls 9 to 12 (12 at once for a cut of -3), the player's unit and the
// enemy without save 7 to 10; never below 1; seed 4242 gives 10.
TEST_F(LifeTaskTest, HealthIsTheMaximumWithTheEnemyModifierLessTheRandomCut)
{
    struct Row {
        const char* what;
        bool enemy;
        bool save;
        int cut;
        std::set<int> healths;
    };
    const std::vector<Row> rows{
        {"enemy with the modifier", true, true, 3, {9, 10, 11, 12}},
        {"player's unit ignores the modifier", false, true, 3, {7, 8, 9, 10}},
        {"no current save: modifier 0", true, false, 3, {7, 8, 9, 10}},
        // Any roll of 12 or more leaves 1; smaller ones leave what they leave.
        {"a cut beyond the health leaves 1", true, true, 50, {}},
        {"a negative cut acts as none", true, true, -3, {12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        risen->randomHpDamage = row.cut;
        if (row.save) UseSaveWithVexilLife(25);
        else Cindral::Saves::SaveManager::Unload();
        auto* unit = SpawnRisen(row.enemy);
        ASSERT_NE(unit, nullptr);
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Brasswick::Engine::Random::InitState(seed);
            // Each roll starts from the unit's own maximum, as a unit entering the battle does.
            unit->GetLife()->SetMax(TYPE::HEALTH, 10);
            ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableInit>(unit)));
            const int health = unit->GetLife()->Get(TYPE::HEALTH);
            // The maximum is set first, so a roll above the old maximum is kept whole.
            EXPECT_EQ(unit->GetLife()->GetMax(TYPE::HEALTH), health);
            EXPECT_GE(health, 1);
            seen.insert(health);
        }
        if (row.healths.empty()) {
            EXPECT_EQ(*seen.begin(), 1);
        } else {
            EXPECT_EQ(seen, row.healths);
        }
    }

    risen->randomHpDamage = 3;
    UseSaveWithVexilLife(25);
    auto* unit = SpawnRisen(true);
    Brasswick::Engine::Random::InitState(4242);
    unit->GetLife()->SetMax(TYPE::HEALTH, 10);
    ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableInit>(unit)));
    EXPECT_EQ(unit->GetLife()->Get(TYPE::HEALTH), 10);
}

// What is tested: a health maximum that is no number, infinite or beyond the int range, or an
// enemy modifier that takes it past the int range, gives a defined health and one warning naming
// the unit. Actions: init an enemy risen warrior (no cut) whose HPMax attribute is replaced by the
// row's value, under a save modifying enemy life by 25 % (200 % for the 1e9 row). Expected: NaN
// gives 1, an infinite or huge maximum the int maximum, -inf 1; a sound 5 gives 6 without a warning.
TEST_F(LifeTaskTest, ABrokenHealthMaximumIsHeldToTheIntRangeWithOneWarning)
{
    constexpr int most = std::numeric_limits<int>::max();
    struct Row {
        const char* what;
        float added;
        int vexilLife;
        int health;
        bool warned;
    };
    const std::vector<Row> rows{
        {"NaN counts 0, so the floor of 1", std::numeric_limits<float>::quiet_NaN(), 25, 1, true},
        {"+inf holds at the int maximum", std::numeric_limits<float>::infinity(), 25, most, true},
        {"1e30 holds at the int maximum", 1e30f, 25, most, true},
        {"-inf holds at the int minimum, so the floor of 1", -std::numeric_limits<float>::infinity(), 25, 1, true},
        {"1e9 with a 200 % modifier passes the int maximum", 1e9f, 200, most, true},
        {"a sound 5 gives a quarter more, truncated", 5.0f, 25, 6, false},
    };
    risen->randomHpDamage = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UseSaveWithVexilLife(row.vexilLife);
        auto* unit = SpawnRisen(true);
        ASSERT_NE(unit, nullptr);
        const auto maximum = Data::Attribute::CreateDefault<Data::AttributeHPMax>(Brasswick::Engine::Guid::New(), row.added);
        unit->GetAttributes().Add(*maximum);
        LogCapture log;
        ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableInit>(unit)));
        EXPECT_EQ(unit->GetLife()->GetMax(TYPE::HEALTH), row.health);
        EXPECT_EQ(unit->GetLife()->Get(TYPE::HEALTH), row.health);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"HPMax"}), row.warned ? 1 : 0) << log.Text();
        if (row.warned) {
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Risen", "HPMax"}), 1) << log.Text();
        }
    }
}

// What is tested: how the armour points are spread by armour type on top of the maximum attributes.
// Actions: init the risen warrior, with armour maxima 1 energetic and 2 physical, over many
// seeds for each armour type and point count.
// Expected: the pairs (physical, energetic) seen; every pool full; nothing below 0.
TEST_F(LifeTaskTest, ArmourPointsGoByTheArmourType)
{
    struct Row {
        const char* what;
        ARMOR_TYPE type;
        int points;
        std::set<std::pair<int, int>> pairs;
    };
    const std::vector<Row> rows{
        {"RANDOM_SINGLE: all to one pool", ARMOR_TYPE::RANDOM_SINGLE, 4, {{6, 1}, {2, 5}}},
        {"RANDOM: one draw per point", ARMOR_TYPE::RANDOM, 2, {{4, 1}, {3, 2}, {2, 3}}},
        {"PHYSICAL", ARMOR_TYPE::PHYSICAL, 4, {{6, 1}}},
        {"ENERGETIC", ARMOR_TYPE::ENERGETIC, 4, {{2, 5}}},
        {"an unknown type gives none", static_cast<ARMOR_TYPE>(7), 4, {{2, 1}}},
        {"negative points give none", ARMOR_TYPE::PHYSICAL, -3, {{2, 1}}},
    };
    risen->life.armorEnergeticMax = 1;
    risen->life.armorPhysicalMax = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        risen->armorType = row.type;
        risen->armorMin = risen->armorMax = row.points;
        auto* unit = SpawnRisen(true);
        ASSERT_NE(unit, nullptr);
        std::set<std::pair<int, int>> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Brasswick::Engine::Random::InitState(seed);
            // Each roll starts from the unit's own maxima, as a unit entering the battle does.
            unit->GetLife()->SetMax(TYPE::ARMOR_PHYSICAL, 2);
            unit->GetLife()->SetMax(TYPE::ARMOR_ENERGETIC, 1);
            ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableInit>(unit)));
            const auto* life = unit->GetLife();
            EXPECT_EQ(life->Get(TYPE::ARMOR_PHYSICAL), life->GetMax(TYPE::ARMOR_PHYSICAL));
            EXPECT_EQ(life->Get(TYPE::ARMOR_ENERGETIC), life->GetMax(TYPE::ARMOR_ENERGETIC));
            seen.insert({life->GetMax(TYPE::ARMOR_PHYSICAL), life->GetMax(TYPE::ARMOR_ENERGETIC)});
        }
        EXPECT_EQ(seen, row.pairs);
    }
}

// What is tested: only a unit the player has scanned shows its rolled life.
// Actions: init the commander, an unscanned enemy and the same enemy once it has been in the main data-net range.
// Expected: the reveal and the life update for the commander (portrait too) and the scanned
// enemy (no portrait); nothing for the unscanned one.
TEST_F(LifeTaskTest, AScannedUnitRevealsItsLifeAfterInit)
{
    auto* enemy = SpawnRisen(true);
    ASSERT_TRUE(commander && enemy);
    Brasswick::Engine::Random::InitState(7);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableInit>(commander)));
    const std::vector<std::string> commanderBar = LifeBarSteps();
    const std::vector<std::string> commanderStates = stepsRead.TextsOf(kBarSteps);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableInit>(enemy)));
    EXPECT_EQ(commanderStates,
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthReveal Aldren",
                                        "StepHUDINodeDestroyableHealthSetStateNormal Aldren",
                                        "StepUICharactersRefresh Aldren"}));
    EXPECT_EQ(commanderBar, (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Aldren " +
                                                      FullText(*commander->GetLife()) + " instant"}));
    EXPECT_TRUE(LifeBarSteps().empty()) << "the unscanned enemy's bar is left alone";
    EXPECT_TRUE(stepsRead.TextsOf(kBarSteps).empty()) << "the unscanned enemy's bar is left alone";

    StandInCalls::Clear();
    enemy->SetHasBeenInMainLumivell(true);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableInit>(enemy)));
    EXPECT_EQ(stepsRead.TextsOf(kBarSteps), (std::vector<std::string>{"StepHUDINodeDestroyableHealthReveal Risen",
                                                         "StepHUDINodeDestroyableHealthSetStateNormal Risen"}));
    EXPECT_EQ(LifeBarSteps(), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Risen " +
                                                        FullText(*enemy->GetLife()) + " instant"}));
}

// What is tested: the life-bar refresh over the unit's state.
// Actions: update an inactive unit, a knocked-out enemy (2 turns left), a living enemy and the commander.
// Expected: nothing; obstacles off, regenerating bar and progress 2 of 3; normal bar with its
// values at once; the same and the portrait for the player's commander.
TEST_F(LifeTaskTest, UpdateLifeFollowsTheUnitsState)
{
    auto* enemy = SpawnRisen(true);
    ASSERT_TRUE(commander && enemy);
    enemy->GetLife()->Set(TYPE::HEALTH, 7);

    enemy->SetActive(false);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableUpdateLife>(enemy)));
    EXPECT_TRUE(Notes({"Step"}).empty());
    EXPECT_TRUE(stepsRead.All().empty());
    enemy->SetActive(true);

    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableUpdateLife>(enemy)));
    EXPECT_EQ(stepsRead.TextsOf(kBarSteps), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateNormal Risen"}));
    EXPECT_EQ(LifeBarSteps(), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Risen 7/10 0/0 0/0 instant"}));

    StandInCalls::Clear();
    enemy->GetLife()->Set(TYPE::HEALTH, 0);
    enemy->SetReviveCountdown(2);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableUpdateLife>(enemy)));
    EXPECT_EQ(stepsRead.TextsOf(kBarSteps), (std::vector<std::string>{"StepINodeObstacleDisable Risen",
                                                         "StepHUDINodeDestroyableHealthSetStateRegenerate Risen"}));
    EXPECT_EQ(LifeBarSteps(), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetRegeneratePercent Risen 2/3"}));

    StandInCalls::Clear();
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableUpdateLife>(commander)));
    EXPECT_EQ(stepsRead.TextsOf(kBarSteps), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateNormal Aldren",
                                                         "StepUICharactersRefresh Aldren"}));
    EXPECT_EQ(LifeBarSteps(), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSet Aldren " +
                                                        FullText(*commander->GetLife()) + " instant"}));
}

// What is tested: a unit whose record holds no life.
// Actions: give the enemy a fresh record, active; run Init and the life update on it.
// Expected: Init ends without steps; the direct life update queues nothing; nothing throws.
TEST_F(LifeTaskTest, AUnitWithoutLifeEndsQuietly)
{
    auto* enemy = SpawnRisen(true);
    ASSERT_NE(enemy, nullptr);
    auto record = std::make_shared<Entities::NodeVexilWarriorData>();
    record->isActive = true;
    const auto held = enemy->Data();
    enemy->Data(record);
    ASSERT_EQ(enemy->GetLife(), nullptr);

    ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableInit>(enemy)));
    auto update = std::make_shared<TaskINodeDestroyableUpdateLife>(enemy);
    update->UpdateLife();
    for (int frame = 0; frame < 5; ++frame) app->Tick();
    EXPECT_TRUE(Notes({"Step"}).empty());
    enemy->Data(held);
}

} // namespace
} // namespace LifeTaskTests
