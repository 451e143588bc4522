#include "saves/CampaignFixture.h"

#include "data/AttributeHPMax.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/VexilsConfig.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/StatsContainer.h"
#include "saves/SaveDataStarholdSettings.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace DeploymentTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Hub::Canticle;
using Cindral::Hub::Deployment;
using Cindral::Hub::EntityData;
using Cindral::Hub::ForgewrightData;
using KIND = Cindral::Dungeon::Entities::EntityDataBase::TYPE;
namespace E = Cindral::Dungeon::Entities;

// A campaign with the shipped enemy table, in which runs are built by hand.
class DeploymentTest : public SaveTests::CampaignTest {
protected:
    DeploymentTest() { cindral->vexilsConfig = content.Named<E::VexilsConfig>("VexilsConfig_Default"); }

    // A commander record made under the campaign's current options.
    std::shared_ptr<ForgewrightData> Commander(const char* name = "Forgewright_Aldren")
    {
        auto record = std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(content.Named<E::ForgewrightDataBase>(name)));
        EXPECT_NE(record, nullptr) << name;
        return record;
    }
    std::shared_ptr<EntityData> Troop(const char* name = "Troop_DrudgeBulwark")
    {
        auto record = EntityData::Create(content.Named<E::DrudgeDataBase>(name));
        EXPECT_NE(record, nullptr) << name;
        return record;
    }
    std::shared_ptr<Cindral::Hub::Mission> MissionNamed(const char* name)
    {
        auto found = content.Named<Cindral::Hub::Mission>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static int HealthMax(ForgewrightData& record)
    {
        return static_cast<int>(record.attributes.GetValue<Cindral::Dungeon::Data::AttributeHPMax>());
    }
};

// What is tested: a run just launched. Built with two commanders, a troop and a mission and no
// canticle list; then the same with the record a file starts from.
// Expected: it reports SUCCESS, holds what it was given, an empty canticle list, no results,
// empty statistics, no currency and no gauge.
TEST_F(DeploymentTest, ANewRunSucceedsUntilTheReturnAndHoldsNothingButWhatWasSent)
{
    const auto first = Commander();
    const auto second = Commander("Forgewright_Tovan");
    const auto troop = Troop();
    const auto mission = MissionNamed("Mission_Tirzhel_Vigil");
    const Deployment built({first, second, troop}, {}, mission);
    const Deployment blank;
    for (const Deployment* run : {&built, &blank}) {
        EXPECT_EQ(run->missionState, Deployment::MISSION_STATE::SUCCESS);
        EXPECT_TRUE(run->Canticles().empty());
        EXPECT_TRUE(run->forgewrightResult.empty());
        EXPECT_TRUE(run->troopResult.empty());
        ASSERT_NE(run->stats, nullptr);
        EXPECT_EQ(run->stats->kills, 0);
        ASSERT_TRUE(run->stats->vexilsKilled);
        EXPECT_TRUE(run->stats->vexilsKilled->empty());
        EXPECT_EQ(run->dataEarned, 0);
        EXPECT_EQ(run->awakeGauge, nullptr);
        EXPECT_EQ(run->GetVexilsReward(), 0);
    }
    EXPECT_EQ(built.Troops(), (std::vector<std::shared_ptr<EntityData>>{first, second, troop}));
    EXPECT_EQ(built.Mission(), mission);
    EXPECT_EQ(blank.Mission(), nullptr);
    EXPECT_TRUE(blank.Troops().empty());

    Deployment changed;
    const auto canticle = content.Named<Canticle>("Canticle_Yssalune");
    changed.Troops({troop});
    changed.Canticles({canticle});
    changed.Mission(mission);
    EXPECT_EQ(changed.Troops(), (std::vector<std::shared_ptr<EntityData>>{troop}));
    EXPECT_EQ(changed.Canticles(), (std::vector<std::shared_ptr<Canticle>>{canticle}));
    EXPECT_EQ(changed.Mission(), mission);
}

// What is tested: the reset of a skipped run. A run with a mission paying 120, units,
// canticles and results is reset.
// Expected: mission, troops and canticles are gone (so the objective pays 0); the results,
// statistics and gauge stay and still count.
TEST_F(DeploymentTest, ResetDropsWhatWasSentAndKeepsWhatCameBack)
{
    const auto commander = Commander();
    const auto troop = Troop();
    Deployment run({commander, troop}, {content.Named<Canticle>("Canticle_Yssalune")}, MissionNamed("Mission_Tirzhel_Vigil"));
    run.forgewrightResult = {{commander, {0, true}}};
    run.troopResult = {{troop, {{10}}}};
    run.awakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
    run.stats->kills = 4;
    ASSERT_EQ(run.GetObjectiveReward(), 120);

    run.Reset();
    EXPECT_EQ(run.Mission(), nullptr);
    EXPECT_TRUE(run.Troops().empty());
    EXPECT_TRUE(run.Canticles().empty());
    EXPECT_EQ(run.GetObjectiveReward(), 0);
    EXPECT_EQ(run.forgewrightResult.size(), 1u);
    EXPECT_EQ(run.GetForgewrightsReward(), -120);
    EXPECT_EQ(run.GetTroopsReward(), 12);
    EXPECT_NE(run.awakeGauge, nullptr);
    EXPECT_EQ(run.stats->kills, 4);
}

// What is tested: each part of what the report pays, on one built run per case.
// Expected: commanders cost 10 per missing point of health (never paying for more than full),
// troops refund 80 % of their cost at full health, half above 0, nothing when lost; enemies pay
// their kind's score per kill; the objective pays its first currency reward.
TEST_F(DeploymentTest, EachPartOfThePaymentFollowsTheRunsResults)
{
    using Part = int (Deployment::*)() const;
    const struct {
        const char* what;
        std::function<void(Deployment&)> fill;
        Part part;
        int expected;
    } cases[] = {
        {"a commander back at full health",
         [this](Deployment& run) {
             auto commander = Commander();
             run.forgewrightResult = {{commander, {HealthMax(*commander), false}}};
         },
         &Deployment::GetForgewrightsReward, 0},
        {"a commander of 30 health (option 150) lost",
         [this](Deployment& run) {
             Hub().Settings().ForgewrightLife(150);
             auto commander = Commander();
             EXPECT_EQ(HealthMax(*commander), 30);
             run.forgewrightResult = {{commander, {0, true}}};
         },
         &Deployment::GetForgewrightsReward, -300},
        {"two commanders, one wounded by 4",
         [this](Deployment& run) {
             auto wounded = Commander();
             run.forgewrightResult = {{Commander(), {12, false}}, {wounded, {HealthMax(*wounded) - 4, false}}};
         },
         &Deployment::GetForgewrightsReward, -40},
        {"a life above the maximum pays nothing",
         [this](Deployment& run) { run.forgewrightResult = {{Commander(), {999, false}}}; },
         &Deployment::GetForgewrightsReward, 0},
        {"a life below 0 costs as much as 0",
         [this](Deployment& run) { run.forgewrightResult = {{Commander(), {-50, true}}}; },
         &Deployment::GetForgewrightsReward, -120},
        {"a troop of cost 15 at full, half and no health",
         [this](Deployment& run) { run.troopResult = {{Troop(), {{10, 5, 0}}}}; },
         &Deployment::GetTroopsReward, 12 + 8 + 0},
        {"a troop record without units", [this](Deployment& run) { run.troopResult = {{Troop(), {}}}; },
         &Deployment::GetTroopsReward, 0},
        {"no statistics", [](Deployment& run) { run.stats.reset(); }, &Deployment::GetVexilsReward, 0},
        {"a warrior (score 10) killed three times",
         [](Deployment& run) { run.stats->vexilsKilled = std::vector<KIND>(3, KIND::VEXIL_WARRIOR); },
         &Deployment::GetVexilsReward, 30},
        {"kinds without definition count nothing",
         [](Deployment& run) { run.stats->vexilsKilled = std::vector<KIND>{KIND::NONE, KIND::VEXIL_WARRIOR, KIND::VEXIL_MITE}; },
         &Deployment::GetVexilsReward, 10},
        {"two currency rewards: the first only",
         [this](Deployment& run) { run.Mission(MissionNamed("Mission_Tirzhel_Vigil")); }, &Deployment::GetObjectiveReward,
         120},
        {"the first currency reward with the campaign's modifier",
         [this](Deployment& run) {
             Hub().Settings().NoctrineModifier(50);
             run.Mission(MissionNamed("Mission_Tirzhel_Vigil"));
         },
         &Deployment::GetObjectiveReward, 180},
        {"an objective without currency reward",
         [this](Deployment& run) { run.Mission(MissionNamed("Mission_DrawOneBlueprint")); }, &Deployment::GetObjectiveReward,
         0},
        {"no mission", [](Deployment&) {}, &Deployment::GetObjectiveReward, 0},
        {"the total adds the four parts to the collected currency",
         [this](Deployment& run) {
             run.dataEarned = 55;
             run.forgewrightResult = {{Commander(), {10, false}}};
             run.troopResult = {{Troop(), {{10, 1}}}};
             run.stats->vexilsKilled = std::vector<KIND>{KIND::VEXIL_WARRIOR};
             run.Mission(MissionNamed("Mission_Sethnar_01"));
         },
         &Deployment::DataEarnedTotal, 55 - 20 + 12 + 8 + 10 + 80},
        {"a total beyond the int range is held at its top",
         [this](Deployment& run) {
             run.dataEarned = std::numeric_limits<int>::max() - 5;
             run.troopResult = {{Troop(), {{10}}}};
         },
         &Deployment::DataEarnedTotal, std::numeric_limits<int>::max()},
        {"and below it at its bottom",
         [this](Deployment& run) {
             run.dataEarned = std::numeric_limits<int>::min() + 5;
             run.forgewrightResult = {{Commander(), {0, true}}};
         },
         &Deployment::DataEarnedTotal, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        Hub().Settings().ForgewrightLife(0);
        Hub().Settings().NoctrineModifier(0);
        Deployment run;
        c.fill(run);
        EXPECT_EQ((run.*c.part)(), c.expected) << c.what;
    }
}

// What is tested: a troop record whose unit definition is gone, beside a sound one.
// Expected: it refunds nothing and says so; the other still pays.
TEST_F(DeploymentTest, ATroopRecordWithoutDefinitionRefundsNothingWithAWarning)
{
    auto lost = Troop();
    lost->baseData.reset();
    Deployment run;
    run.troopResult = {{lost, {{10, 10}}}, {Troop(), {{10}}}};
    EXPECT_EQ(run.GetTroopsReward(), 12);
    EXPECT_GE(log.Count(LogType::Warning, {"troop record", "no unit definition"}), 1);
}

} // namespace
} // namespace DeploymentTests
