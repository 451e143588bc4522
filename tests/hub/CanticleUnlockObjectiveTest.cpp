/*
 * Checks the goals that unlock canticles, first one object at a time and then through the
 * campaign's hub. A goal is handed a StatsContainer on each call and answers with a current value
 * and whether it is met, while its threshold and requirement text come from the goal itself. The
 * first three tests build goals by hand and change the statistics passed to them. The last one
 * loads the shipped configuration, writes statistics into the hub and looks at which canticles its
 * unlocked list then holds. Requirement texts are compared in English, so the fixture selects that
 * language before a test body runs.
 */
#include "saves/CampaignFixture.h"

#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/CanticleUnlockObjective.h"
#include "hub/CanticleUnlockObjectiveAttackDone.h"
#include "hub/CanticleUnlockObjectiveAttackSuffered.h"
#include "hub/CanticleUnlockObjectiveCognitionCollected.h"
#include "hub/CanticleUnlockObjectiveCompleteMission.h"
#include "hub/CanticleUnlockObjectiveCompleteMissionWithoutCanticle.h"
#include "hub/CanticleUnlockObjectiveKillBoss.h"
#include "hub/CanticleUnlockObjectiveKillOrrivax.h"
#include "hub/CanticleUnlockObjectiveMove.h"
#include "hub/CanticleUnlockObjectiveScanVexil.h"
#include "hub/CanticleUnlockObjectiveUseCanticle.h"
#include "hub/CanticleUnlockObjectiveVessantFire.h"
#include "hub/StatsContainer.h"
#include "platform/localization/LocalizationManager.h"
#include "saves/SaveDataStarholdCanticles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using DAMAGE_TYPE = StatsContainer::DAMAGE_TYPE;

// Every counter the goals could read holds a value of its own, and the per-type tables hold
// the neighbouring types, so a goal that reads the wrong statistic or the wrong entry shows it.
StatsContainer Filled()
{
    // The counters set here lie far above the thresholds of the goals tested with them, the
    // largest of which is 100. A goal reading the wrong one would therefore report a number such
    // as 504 and count as met where the step expects it unmet. Keep the values distinct and large
    // when adding a counter.
    StatsContainer stats;
    stats.steps = 777.0f;
    stats.attacks = 501;
    stats.kills = 502;
    stats.cpCollected = 503;
    stats.missionDone = 504;
    stats.missionDoneWithoutCanticle = 505;
    stats.bossKilled = 506;
    stats.vexilScanned = 507;
    stats.useCanticle = 508;
    stats.vessantFire = 509;
    stats.halvanniAttacks = 510;
    // A flag cannot carry a telling number, so it starts false: the first step of the flag goal
    // expects 0 and not met from these statistics as they stand.
    stats.orrivaxKilled = false;
    *stats.attacksDone = {{DAMAGE_TYPE::HEALTH_PHYSICAL, 611}, {DAMAGE_TYPE::ENERGETIC, 612}};
    *stats.sufferedDamageType = {{DAMAGE_TYPE::HEALTH_ENERGETIC, 613}, {DAMAGE_TYPE::PHYSICAL, 614}};
    // attacksDone has no HEALTH_ENERGETIC entry and sufferedDamageType no HEALTH_PHYSICAL entry.
    // The first steps of the two per-type goals ask for exactly those and expect 0, so adding
    // either entry here would break them.
    return stats;
}

// Builds a goal and lets the caller fill in its threshold before it is shared. T has to be named
// at the call, because it cannot be deduced from a lambda; once it is named, std::function calls
// the generic lambda with a T&, so each row can set fields that only its own kind has.
template <class T>
std::shared_ptr<T> Goal(std::function<void(T&)> set)
{
    auto goal = std::make_shared<T>();
    set(*goal);
    // The result keeps the concrete type and converts to a pointer to the common base when it is
    // stored in the table of cases.
    return goal;
}

// GoogleTest constructs the fixture anew for each test, so the language is selected again every
// time and no test depends on what another left behind.
class CanticleUnlockObjectiveTest : public SaveTests::CampaignTest {
protected:
    CanticleUnlockObjectiveTest() { Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"); }
};

// What is tested: each goal kind on campaign statistics whose other counters are all set.
// Actions: step the kind's own statistic across its threshold.
// Expected: current value, unlock value and met/not met at every step, the comparison being
// strict for the attack and cognition goals; the requirement is the kind's term with the
// threshold.
TEST_F(CanticleUnlockObjectiveTest, EachKindReadsItsStatisticAgainstItsThreshold)
{
    // One change to the statistics and the answers expected right after it. The changes add up
    // within a goal kind, since fill receives the same object that the earlier steps altered.
    struct Step {
        const char* what;
        std::function<void(StatsContainer&)> fill;
        int current;
        bool met;
    };
    // Thresholds are written twice on purpose, once into the goal and once as unlockValue, so that
    // GetUnlockValue is checked against a plain number. The steps sit on both sides of the
    // boundary: with a threshold of 10 attacks, 10 is not met and 11 is, while with 3 missions, 2
    // is not met and 3 is. The distance goal also covers conversion from float: 99.9 reads as 99
    // and stays unmet, and 1e20 reads as 2147483647.
    const struct {
        const char* kind;
        std::shared_ptr<CanticleUnlockObjective> goal;
        int unlockValue;
        const char* requirement;
        std::vector<Step> steps;
    } cases[] = {
        {"AttackDone",
         Goal<CanticleUnlockObjectiveAttackDone>([](auto& g) { g.type = DAMAGE_TYPE::HEALTH_ENERGETIC; g.attacksDone = 10; }),
         10, "Perform more than 10 energy attacks",
         {{"no entry for the type", [](StatsContainer&) {}, 0, false},
          {"no table", [](StatsContainer& s) { s.attacksDone.reset(); }, 0, false},
          {"at the threshold, the table made again",
           [](StatsContainer& s) {
               // The step before released the table, so it has to exist again before the next line
               // dereferences it.
               s.Initialize();
               (*s.attacksDone)[DAMAGE_TYPE::HEALTH_ENERGETIC] = 10;
           },
           10, false},
          {"one past it", [](StatsContainer& s) { (*s.attacksDone)[DAMAGE_TYPE::HEALTH_ENERGETIC] = 11; }, 11, true}}},
        {"AttackSuffered",
         Goal<CanticleUnlockObjectiveAttackSuffered>([](auto& g) { g.type = DAMAGE_TYPE::HEALTH_PHYSICAL; g.damagedSuffered = 5; }),
         5, "Suffer more than 5 physical hits",
         {{"no entry for the type", [](StatsContainer&) {}, 0, false},
          {"at the threshold", [](StatsContainer& s) { (*s.sufferedDamageType)[DAMAGE_TYPE::HEALTH_PHYSICAL] = 5; }, 5, false},
          {"one past it", [](StatsContainer& s) { (*s.sufferedDamageType)[DAMAGE_TYPE::HEALTH_PHYSICAL] = 6; }, 6, true}}},
        {"CognitionCollected", Goal<CanticleUnlockObjectiveCognitionCollected>([](auto& g) { g.collected = 20; }), 20,
         "Collect more than 20 cognition points",
         {{"at the threshold", [](StatsContainer& s) { s.cpCollected = 20; }, 20, false},
          {"one past it", [](StatsContainer& s) { s.cpCollected = 21; }, 21, true}}},
        {"CompleteMission", Goal<CanticleUnlockObjectiveCompleteMission>([](auto& g) { g.missionToComplete = 3; }), 3,
         "Complete 3 missions",
         {{"one short", [](StatsContainer& s) { s.missionDone = 2; }, 2, false},
          {"at the threshold", [](StatsContainer& s) { s.missionDone = 3; }, 3, true}}},
        {"CompleteMissionWithoutCanticle",
         Goal<CanticleUnlockObjectiveCompleteMissionWithoutCanticle>([](auto& g) { g.missionToComplete = 2; }), 2,
         "Complete 2 missions without a canticle",
         {{"one short", [](StatsContainer& s) { s.missionDoneWithoutCanticle = 1; }, 1, false},
          {"at the threshold", [](StatsContainer& s) { s.missionDoneWithoutCanticle = 2; }, 2, true}}},
        {"KillBoss", Goal<CanticleUnlockObjectiveKillBoss>([](auto& g) { g.bossToKill = 1; }), 1, "Defeat 1 boss",
         {{"none yet", [](StatsContainer& s) { s.bossKilled = 0; }, 0, false},
          {"at the threshold", [](StatsContainer& s) { s.bossKilled = 1; }, 1, true}}},
        {"KillOrrivax", std::make_shared<CanticleUnlockObjectiveKillOrrivax>(), 1, "Defeat Orrivax",
         {{"flag not set", [](StatsContainer&) {}, 0, false},
          {"flag set", [](StatsContainer& s) { s.orrivaxKilled = true; }, 1, true}}},
        {"VessantFire", Goal<CanticleUnlockObjectiveVessantFire>([](auto& g) { g.vessantFire = 4; }), 4,
         "Unleash the vessant 4 times",
         {{"one short", [](StatsContainer& s) { s.vessantFire = 3; }, 3, false},
          {"at the threshold", [](StatsContainer& s) { s.vessantFire = 4; }, 4, true}}},
        {"Move", Goal<CanticleUnlockObjectiveMove>([](auto& g) { g.meters = 100; }), 100, "Move 100 metres",
         {{"99.9 truncates to 99", [](StatsContainer& s) { s.steps = 99.9f; }, 99, false},
          {"exactly 100.0", [](StatsContainer& s) { s.steps = 100.0f; }, 100, true},
          {"a distance past the int range", [](StatsContainer& s) { s.steps = 1e20f; }, 2147483647, true}}},
        {"ScanVexil", Goal<CanticleUnlockObjectiveScanVexil>([](auto& g) { g.scanVexil = 3; }), 3, "Scan 3 vexils",
         {{"one short", [](StatsContainer& s) { s.vexilScanned = 2; }, 2, false},
          {"at the threshold", [](StatsContainer& s) { s.vexilScanned = 3; }, 3, true}}},
        {"UseCanticle", Goal<CanticleUnlockObjectiveUseCanticle>([](auto& g) { g.useCanticle = 2; }), 2,
         "Use 2 canticles",
         {{"one short", [](StatsContainer& s) { s.useCanticle = 1; }, 1, false},
          {"at the threshold", [](StatsContainer& s) { s.useCanticle = 2; }, 2, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.goal->GetUnlockValue(), c.unlockValue);
        EXPECT_EQ(c.goal->GetUnlockRequirement(), c.requirement);
        EXPECT_EQ(c.goal->Description(), c.requirement);
        // Made once per goal kind and outside the step loop: changes from one kind do not reach
        // the next, but later steps of the same kind build on earlier ones.
        StatsContainer stats = Filled();
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.what);
            step.fill(stats);
            EXPECT_EQ(c.goal->GetCurrentValue(stats), step.current);
            EXPECT_EQ(c.goal->Unlocked(stats), step.met);
        }
    }
}

// A new goal of every kind asks for 1 (the boss flag kind has no threshold to set); the
// singular text shows for 1.
TEST_F(CanticleUnlockObjectiveTest, NewGoalsAskForOne)
{
    // The two per-type goals expect an empty text because a newly made one has a type without a
    // requirement text. Their threshold is still 1 like the others.
    const struct {
        std::shared_ptr<CanticleUnlockObjective> goal;
        const char* requirement;
    } cases[] = {
        {std::make_shared<CanticleUnlockObjectiveAttackDone>(), ""},
        {std::make_shared<CanticleUnlockObjectiveAttackSuffered>(), ""},
        {std::make_shared<CanticleUnlockObjectiveCognitionCollected>(), "Collect more than 1 cognition point"},
        {std::make_shared<CanticleUnlockObjectiveCompleteMission>(), "Complete 1 mission"},
        {std::make_shared<CanticleUnlockObjectiveCompleteMissionWithoutCanticle>(), "Complete 1 mission without a canticle"},
        {std::make_shared<CanticleUnlockObjectiveKillBoss>(), "Defeat 1 boss"},
        {std::make_shared<CanticleUnlockObjectiveKillOrrivax>(), "Defeat Orrivax"},
        {std::make_shared<CanticleUnlockObjectiveVessantFire>(), "Unleash the vessant 1 time"},
        {std::make_shared<CanticleUnlockObjectiveMove>(), "Move 1 metre"},
        {std::make_shared<CanticleUnlockObjectiveScanVexil>(), "Scan 1 vexil"},
        {std::make_shared<CanticleUnlockObjectiveUseCanticle>(), "Use 1 canticle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.goal->GetUnlockValue(), 1) << c.requirement;
        EXPECT_EQ(c.goal->GetUnlockRequirement(), c.requirement);
    }
}

// The two per-type goals name the health types only: energy and physical terms both ways, and
// another type gives no text yet is still counted on its own entry.
TEST_F(CanticleUnlockObjectiveTest, PerTypeGoalsNameTheHealthTypesAndStillCountAnother)
{
    // ENERGETIC and HEALTH stand for the types without a text. ENERGETIC also guards against
    // confusing it with HEALTH_ENERGETIC, which does have one.
    const struct {
        DAMAGE_TYPE type;
        const char* done;
        const char* suffered;
    } cases[] = {
        {DAMAGE_TYPE::HEALTH_ENERGETIC, "Perform more than 7 energy attacks", "Suffer more than 7 energy hits"},
        {DAMAGE_TYPE::HEALTH_PHYSICAL, "Perform more than 7 physical attacks", "Suffer more than 7 physical hits"},
        {DAMAGE_TYPE::ENERGETIC, "", ""},
        {DAMAGE_TYPE::HEALTH, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CanticleUnlockObjectiveAttackDone done;
        done.type = c.type;
        done.attacksDone = 7;
        CanticleUnlockObjectiveAttackSuffered suffered;
        suffered.type = c.type;
        suffered.damagedSuffered = 7;
        EXPECT_EQ(done.GetUnlockRequirement(), c.done);
        EXPECT_EQ(suffered.GetUnlockRequirement(), c.suffered);

        // Both thresholds are 7, but the tables get 8 and 7. The first goal is past its threshold
        // and met; the second is level with it and, the comparison being strict, not met. The
        // differing numbers also reveal a goal that reads the other table.
        StatsContainer stats;
        (*stats.attacksDone)[c.type] = 8;
        (*stats.sufferedDamageType)[c.type] = 7;
        EXPECT_EQ(done.GetCurrentValue(stats), 8);
        EXPECT_TRUE(done.Unlocked(stats));
        EXPECT_EQ(suffered.GetCurrentValue(stats), 7);
        EXPECT_FALSE(suffered.Unlocked(stats));
    }
}

// What is tested: the campaign's unlocked canticles over the shipped configuration, which has
// a canticle for every goal kind. Actions: meet each goal in turn on the campaign statistics.
// Expected: the canticle joins the unlocked list exactly when its goal is met (the bought ones,
// without a goal, are there from the start).
TEST_F(CanticleUnlockObjectiveTest, TheCampaignsUnlockedCanticlesFollowEveryGoalKind)
{
    // The configuration must be in place before the hub is asked for its unlocked canticles, as
    // the goals under test come from it.
    cindral->canticleConfig = content.Named<CanticleConfig>("CanticleConfig_Default");
    ASSERT_TRUE(cindral->canticleConfig);
    Hub().canticles->owneds.clear();
    // Asks the hub for a new list on every call, so the answer reflects the statistics held at
    // that moment. Null entries are skipped before the name is read.
    const auto unlocked = [&](const char* name) {
        const auto list = Hub().GetUnlockedCanticles();
        return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c && c->name == name; });
    };
    // These numbers depend on the shipped configuration: each must be enough for its canticle's
    // threshold, and raising a threshold there can require a higher number here. For the strict
    // kinds it must go beyond it, so 16 attacks only meet a threshold of 15 or less.
    const struct {
        const char* canticle;
        std::function<void(StatsContainer&)> meet;
    } cases[] = {
        {"Canticle_CantOfTheDulvenrow", [](StatsContainer& s) { (*s.attacksDone)[DAMAGE_TYPE::HEALTH_PHYSICAL] = 16; }},
        {"Canticle_BenedictionOfTheVelkenmar", [](StatsContainer& s) { (*s.sufferedDamageType)[DAMAGE_TYPE::HEALTH_ENERGETIC] = 13; }},
        {"Canticle_IncantationsOfTheBrathmoor", [](StatsContainer& s) { s.cpCollected = 41; }},
        {"Canticle_TamingTheVessant", [](StatsContainer& s) { s.missionDone = 2; }},
        {"Canticle_PrayerOfTitanium", [](StatsContainer& s) { s.missionDoneWithoutCanticle = 3; }},
        {"Canticle_LitanyOfTheZaphrine", [](StatsContainer& s) { s.bossKilled = 1; }},
        {"Canticle_OverwhelmingHaloveths", [](StatsContainer& s) { s.orrivaxKilled = true; }},
        {"Canticle_ChantOfTheSkarnveilFist", [](StatsContainer& s) { s.vessantFire = 8; }},
        {"Canticle_MentivarOfMomentum", [](StatsContainer& s) { s.steps = 300.0f; }},
        {"Canticle_PrayerOfTegrium", [](StatsContainer& s) { s.vexilScanned = 10; }},
        {"Canticle_YssaluneChorus", [](StatsContainer& s) { s.useCanticle = 6; }},
    };
    *Hub().gameStats = StatsContainer();
    EXPECT_TRUE(unlocked("Canticle_Yssalune")) << "no goal: unlocked from the start";
    for (const auto& c : cases) EXPECT_FALSE(unlocked(c.canticle)) << c.canticle << " on fresh statistics";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canticle);
        // Starting from new statistics for each row keeps goals met by earlier rows from staying
        // met, which the inner loop relies on.
        StatsContainer stats;
        c.meet(stats);
        *Hub().gameStats = stats;
        EXPECT_TRUE(unlocked(c.canticle));
        // Only that goal (and the ones without a goal) is met.
        for (const auto& other : cases) {
            // Compares pointers, not text. That is enough to skip the row itself, because both
            // sides come from the same array and a row's pointer equals itself.
            if (other.canticle != c.canticle) {
                EXPECT_FALSE(unlocked(other.canticle)) << other.canticle;
            }
        }
    }
}

} // namespace
} // namespace Cindral::Hub
