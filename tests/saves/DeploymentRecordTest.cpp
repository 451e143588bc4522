#include "CampaignFixture.h"

#include "data/Equipment.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/StatsContainer.h"
#include "saves/SaveDataStarholdTeam.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Hub::Canticle;
using Cindral::Hub::Deployment;
using Cindral::Hub::EntityData;
using Cindral::Hub::ForgewrightData;
using KIND = Cindral::Dungeon::Entities::EntityDataBase::TYPE;
using MISSION_STATE = Deployment::MISSION_STATE;
namespace E = Cindral::Dungeon::Entities;
using json = nlohmann::json;

// A campaign with two commanders in its team, a run in progress (both commanders, a troop,
// two canticles, results and statistics) and a run in its history, written to its slot.
class DeploymentRecordTest : public CampaignTest {
protected:
    DeploymentRecordTest()
    {
        RegisterAllOf<Canticle>();
        RegisterAllOf<E::ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
        RegisterAllOf<E::DrudgeDataBase>();
        RegisterAllOf<Cindral::Hub::Mission>();

        auto& team = *Hub().team;
        team.AddForgewright(Commander("Forgewright_Aldren"));
        team.AddForgewright(Commander("Forgewright_Tovan"));
        const auto& commanders = team.forgewrightsData;
        troop = EntityData::Create(content.Named<E::DrudgeDataBase>("Troop_DrudgeBulwark"));

        auto current = std::make_shared<Deployment>(
            std::vector<std::shared_ptr<EntityData>>{commanders[0], commanders[1], troop},
            std::vector<std::shared_ptr<Canticle>>{content.Named<Canticle>("Canticle_Yssalune"),
                                                   content.Named<Canticle>("Canticle_Hushmere")},
            content.Named<Cindral::Hub::Mission>("Mission_Tirzhel_Vigil"));
        current->missionState = MISSION_STATE::FAILED;
        current->dataEarned = 40;
        current->awakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        current->awakeGauge->SetAwakeValue(7);
        current->forgewrightResult = {{commanders[1], {3, false}}, {commanders[0], {0, true}}};
        current->troopResult = {{troop, {{10, 5, 0}}}};
        current->stats->kills = 3;
        current->stats->vexilsKilled = std::vector<KIND>{KIND::VEXIL_WARRIOR, KIND::VEXIL_RAGGANT};
        Hub().currentDeployment = current;

        auto past = std::make_shared<Deployment>(std::vector<std::shared_ptr<EntityData>>{commanders[0]},
                                                 std::vector<std::shared_ptr<Canticle>>{},
                                                 content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01"));
        past->forgewrightResult = {{commanders[0], {12, false}}};
        past->dataEarned = 15;
        Hub().deployments = {past};
    }

    std::shared_ptr<ForgewrightData> Commander(const char* name)
    {
        auto record = std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(content.Named<E::ForgewrightDataBase>(name)));
        EXPECT_NE(record, nullptr) << name;
        return record;
    }

    fs::path SlotFolder() const { return Slot(std::to_string(campaign->data.index)); }
    std::string SlotBytes() const { return ReadText(MetaFile()) + "\n" + ReadText(SlotFolder() / "Meta.sav.ref"); }

    // Saves the campaign, then rewrites its current run through `edit`.
    void SaveAndEditRun(const std::function<void(json& run)>& edit)
    {
        SaveAndEdit([&edit](json& hub) { edit(hub["currentDeployment"]); });
    }

    std::shared_ptr<EntityData> troop;
};

// What is tested: a run in progress and a past one through a save and a load, then a second
// save. Expected: both read back equal, the result keys and the units sent are the very
// commander records of the team and the troop record of the run, and the file is written again
// byte for byte.
TEST_F(DeploymentRecordTest, RunsReadBackEqualSharingTheirUnitRecordsAndWriteTheSameFileAgain)
{
    SaveOk(campaign, TYPE::NORMAL);
    const std::string written = SlotBytes();
    const SaveResult result = Load();
    ASSERT_TRUE(result.Succeeded()) << result.error;

    const auto& commanders = Hub().team->forgewrightsData;
    ASSERT_EQ(commanders.size(), 2u);
    ASSERT_TRUE(Hub().currentDeployment);
    const Deployment& run = *Hub().currentDeployment;
    ASSERT_EQ(run.Troops().size(), 3u);
    EXPECT_EQ(run.Troops()[0], commanders[0]);
    EXPECT_EQ(run.Troops()[1], commanders[1]);
    ASSERT_EQ(run.forgewrightResult.size(), 2u);
    EXPECT_EQ(run.forgewrightResult[0].first, commanders[1]);
    EXPECT_EQ(run.forgewrightResult[1].first, commanders[0]);
    EXPECT_EQ(run.forgewrightResult[0].second.currentLife, 3);
    EXPECT_FALSE(run.forgewrightResult[0].second.dead);
    EXPECT_TRUE(run.forgewrightResult[1].second.dead);
    ASSERT_EQ(run.troopResult.size(), 1u);
    EXPECT_EQ(run.troopResult[0].first, run.Troops()[2]);
    EXPECT_EQ(run.Troops()[2]->GetGuid(), troop->GetGuid());
    EXPECT_EQ(run.Troops()[2]->baseData->name, "Troop_DrudgeBulwark");
    EXPECT_EQ(run.troopResult[0].second.lifeCurrents, (std::vector<int>{10, 5, 0}));
    ASSERT_TRUE(run.Mission());
    EXPECT_EQ(run.Mission()->name, "Mission_Tirzhel_Vigil");
    ASSERT_EQ(run.Canticles().size(), 2u);
    EXPECT_EQ(run.Canticles()[0]->name, "Canticle_Yssalune");
    EXPECT_EQ(run.Canticles()[1]->name, "Canticle_Hushmere");
    EXPECT_EQ(run.missionState, MISSION_STATE::FAILED);
    EXPECT_EQ(run.dataEarned, 40);
    ASSERT_TRUE(run.awakeGauge);
    EXPECT_EQ(run.awakeGauge->GetAwakeValue(), 7);
    ASSERT_TRUE(run.stats && run.stats->vexilsKilled);
    EXPECT_EQ(run.stats->kills, 3);
    EXPECT_EQ(*run.stats->vexilsKilled, (std::vector<KIND>{KIND::VEXIL_WARRIOR, KIND::VEXIL_RAGGANT}));
    // What the report pays comes back the same: 40, the two commanders, the troop, one warrior
    // (the other kind has a score of its own) and the first currency reward.
    EXPECT_EQ(run.GetTroopsReward(), 20);
    EXPECT_EQ(run.GetObjectiveReward(), 120);

    ASSERT_EQ(Hub().deployments.size(), 1u);
    const Deployment& past = *Hub().deployments[0];
    EXPECT_EQ(past.Troops(), (std::vector<std::shared_ptr<EntityData>>{commanders[0]}));
    ASSERT_EQ(past.forgewrightResult.size(), 1u);
    EXPECT_EQ(past.forgewrightResult[0].first, commanders[0]);
    EXPECT_TRUE(past.Canticles().empty());
    ASSERT_TRUE(past.Mission());
    EXPECT_EQ(past.Mission()->name, "Mission_Sethnar_01");
    EXPECT_EQ(past.missionState, MISSION_STATE::SUCCESS);
    EXPECT_EQ(past.dataEarned, 15);

    SaveOk(campaign, TYPE::NORMAL);
    EXPECT_EQ(SlotBytes(), written);
}

// What is tested: a run written before it kept what was sent and what came back (only its
// gauge). Expected: it reads as a new run: SUCCESS, no mission, empty lists, no results,
// empty statistics, no currency; the gauge as written.
TEST_F(DeploymentRecordTest, AnOlderRunWithOnlyItsGaugeReadsWithTheDefaultsOfANewRun)
{
    SaveAndEditRun([](json& run) {
        json old = {{"$id", run["$id"]}, {"$type", run["$type"]}, {"awakeGauge", run["awakeGauge"]}};
        run = old;
    });
    const SaveResult result = Load();
    ASSERT_TRUE(result.Succeeded()) << result.error;
    ASSERT_TRUE(Hub().currentDeployment);
    const Deployment& run = *Hub().currentDeployment;
    EXPECT_EQ(run.missionState, MISSION_STATE::SUCCESS);
    EXPECT_EQ(run.Mission(), nullptr);
    EXPECT_TRUE(run.Troops().empty());
    EXPECT_TRUE(run.Canticles().empty());
    EXPECT_TRUE(run.forgewrightResult.empty());
    EXPECT_TRUE(run.troopResult.empty());
    ASSERT_TRUE(run.stats && run.stats->vexilsKilled);
    EXPECT_EQ(run.stats->kills, 0);
    EXPECT_EQ(run.dataEarned, 0);
    ASSERT_TRUE(run.awakeGauge);
    EXPECT_EQ(run.awakeGauge->GetAwakeValue(), 7);
    EXPECT_EQ(run.DataEarnedTotal(), 0);
}

// What is tested: results a file holds that cannot stand. Expected: a result whose unit record
// is gone is dropped with a warning, the others kept; a commander's life beyond its maximum
// costs nothing rather than paying.
TEST_F(DeploymentRecordTest, ResultsThatCannotStandAreDroppedOrHeldToTheirBounds)
{
    const struct {
        const char* what;
        std::function<void(json&)> edit;
        std::size_t commanders;
        std::size_t troops;
        int warnings;
        int commanderPart;
    } cases[] = {
        {"as written", [](json&) {}, 2, 1, 0, -90 - 120},
        {"a commander result without record", [](json& run) { run["forgewrightResult"][0]["key"] = nullptr; }, 1, 1, 1, -120},
        {"a troop result without record", [](json& run) { run["troopResult"][0]["key"] = nullptr; }, 2, 0, 1, -210},
        {"a life beyond the maximum", [](json& run) { run["forgewrightResult"][0]["value"]["currentLife"] = 500; }, 2, 1, 0,
         -120},
        {"a life below 0", [](json& run) { run["forgewrightResult"][1]["value"]["currentLife"] = -40; }, 2, 1, 0, -210},
    };
    for (const auto& c : cases) {
        const int before = log.Count(LogType::Warning, {"no longer resolves"});
        SaveAndEditRun(c.edit);
        const SaveResult result = Load();
        ASSERT_TRUE(result.Succeeded()) << c.what << ": " << result.error;
        const Deployment& run = *Hub().currentDeployment;
        EXPECT_EQ(run.forgewrightResult.size(), c.commanders) << c.what;
        EXPECT_EQ(run.troopResult.size(), c.troops) << c.what;
        EXPECT_EQ(log.Count(LogType::Warning, {"no longer resolves"}) - before, c.warnings) << c.what;
        EXPECT_EQ(run.GetForgewrightsReward(), c.commanderPart) << c.what;
        // The next save starts from what was read.
        campaign = SaveManager::Get(campaign->data.index);
        Hub().currentDeployment->forgewrightResult = {{Hub().team->forgewrightsData[1], {3, false}},
                                                      {Hub().team->forgewrightsData[0], {0, true}}};
        Hub().currentDeployment->troopResult = {{Hub().currentDeployment->troops[2], {{10, 5, 0}}}};
    }
}

// What is tested: an end state outside FAILED, SUCCESS and PENDING in the file.
// Expected: the load fails naming the field; the slot and the campaign in play are untouched.
TEST_F(DeploymentRecordTest, AnUnknownEndStateFailsTheLoadAndTouchesNothing)
{
    for (const int state : {3, -1}) {
        SaveAndEditRun([state](json& run) { run["missionState"] = state; });
        const std::string before = Snapshot(Root());
        const SaveState* current = SaveManager::Get();
        const SaveResult result = Load();
        EXPECT_FALSE(result.Succeeded()) << state;
        EXPECT_NE(result.error.find("missionState"), std::string::npos) << result.error;
        EXPECT_EQ(Snapshot(Root()), before) << state;
        EXPECT_EQ(SaveManager::Get(), current) << state;
        ASSERT_TRUE(Hub().currentDeployment);
        EXPECT_EQ(Hub().currentDeployment->missionState, MISSION_STATE::FAILED) << state;
    }
}

} // namespace
} // namespace SaveTests
