#include "data/Equipment.h"
#include "saves/CampaignFixture.h"

#include "entities/ForgewrightDataBase.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/StatsContainer.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "saves/SaveDataStarhold.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <gmock/gmock.h>

namespace ReturnSequenceTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Hub::Deployment;
using Cindral::Hub::StatsContainer;
using DAMAGE_TYPE = StatsContainer::DAMAGE_TYPE;
using KIND = Cindral::Dungeon::Entities::EntityDataBase::TYPE;

class ReturnSequenceRecordsTest : public SaveTests::CampaignTest {};

// What is tested: the campaign total and a run's statistics add field by field: counters summed,
// flags or-ed, kill lists joined in order, per-type tables merged by type; a container without
// its tables counts as empty; the sum is a new container that does not listen.
TEST_F(ReturnSequenceRecordsTest, StatisticsAddFieldByField)
{
    StatsContainer campaign;
    campaign.kills = 4;
    campaign.battleTime = 1.5f;
    campaign.missionDone = 2;
    campaign.orrivaxKilled = true;
    campaign.vexilsKilled = std::vector<KIND>{KIND::NONE};
    (*campaign.attacksDone)[DAMAGE_TYPE::PHYSICAL] = 3;
    campaign.StartListen();

    StatsContainer run;
    run.kills = 3;
    run.battleTime = 2.0f;
    run.missionDone = 1;
    run.awakeningReachedMaximum = true;
    run.vexilsKilled = std::vector<KIND>{KIND::KYRATHI_BOSS, KIND::NONE};
    (*run.attacksDone)[DAMAGE_TYPE::PHYSICAL] = 2;
    run.sufferedDamageType.reset();

    const StatsContainer sum = campaign + run;
    EXPECT_EQ(sum.kills, 7);
    EXPECT_FLOAT_EQ(sum.battleTime, 3.5f);
    EXPECT_EQ(sum.missionDone, 3);
    EXPECT_TRUE(sum.orrivaxKilled);
    EXPECT_TRUE(sum.awakeningReachedMaximum);
    EXPECT_FALSE(sum.inBattle);
    ASSERT_TRUE(sum.vexilsKilled && sum.attacksDone && sum.sufferedDamageType);
    EXPECT_THAT(*sum.vexilsKilled, ElementsAre(KIND::NONE, KIND::KYRATHI_BOSS, KIND::NONE));
    EXPECT_EQ(sum.attacksDone->at(DAMAGE_TYPE::PHYSICAL), 5);
    EXPECT_TRUE(sum.sufferedDamageType->empty());
    EXPECT_FALSE(sum.IsListening());
    EXPECT_EQ(campaign.kills, 4) << "the operands stay as they were";
    campaign.EndListen();
}

// What is tested: the statistics hear the battle's turns while they listen.
// Actions: a listening container (asked twice) in battle, and a copy of it; three full turns
// end, then the battle; then, no longer listening, one more of each.
// Expected: three played turns plus one for the battle, once each however often it was asked
// to listen, and the battle over; the copy and the container that stopped hear nothing.
TEST_F(ReturnSequenceRecordsTest, StatisticsCountTheBattlesTurnsWhileListening)
{
    using Cindral::Dungeon::Battle::Tasks::TaskBattleEnd;
    using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnEnd;
    StatsContainer campaign;
    campaign.inBattle = true;
    campaign.StartListen();
    campaign.StartListen();
    const StatsContainer copy = campaign;
    for (int turn = 0; turn < 3; ++turn) TaskBattleFullTurnEnd::OnExecute.Invoke();
    TaskBattleEnd::OnExecute.Invoke();
    EXPECT_EQ(campaign.playedTurns, 4);
    EXPECT_FALSE(campaign.inBattle);
    EXPECT_EQ(copy.playedTurns, 0);
    EXPECT_TRUE(copy.inBattle);

    campaign.EndListen();
    TaskBattleFullTurnEnd::OnExecute.Invoke();
    TaskBattleEnd::OnExecute.Invoke();
    EXPECT_EQ(campaign.playedTurns, 4);
}

// What is tested: a past run keeps how it ended, what became of each unit, its statistics and
// its earnings through a save and a load.
TEST_F(ReturnSequenceRecordsTest, ARunKeepsItsResultsThroughASave)
{
    RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
    RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
    auto commander = std::dynamic_pointer_cast<Cindral::Hub::ForgewrightData>(Cindral::Hub::EntityData::Create(
        content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren")));
    ASSERT_NE(commander, nullptr);
    auto run = std::make_shared<Deployment>();
    run->missionState = Deployment::MISSION_STATE::SUCCESS;
    run->forgewrightResult = {{commander, {9, true}}};
    run->troopResult = {{commander, {{0, 4}}}};
    run->stats = std::make_shared<StatsContainer>();
    run->stats->kills = 6;
    run->dataEarned = 85;
    Hub().deployments = {run};

    SaveAndLoad();

    ASSERT_EQ(Hub().deployments.size(), 1u);
    const auto& loaded = *Hub().deployments.front();
    EXPECT_EQ(loaded.missionState, Deployment::MISSION_STATE::SUCCESS);
    ASSERT_EQ(loaded.forgewrightResult.size(), 1u);
    EXPECT_NE(loaded.forgewrightResult.front().first, nullptr);
    EXPECT_EQ(loaded.forgewrightResult.front().second.currentLife, 9);
    EXPECT_TRUE(loaded.forgewrightResult.front().second.dead);
    ASSERT_EQ(loaded.troopResult.size(), 1u);
    EXPECT_THAT(loaded.troopResult.front().second.lifeCurrents, ElementsAre(0, 4));
    ASSERT_NE(loaded.stats, nullptr);
    EXPECT_EQ(loaded.stats->kills, 6);
    EXPECT_EQ(loaded.dataEarned, 85);
}

} // namespace
} // namespace ReturnSequenceTests
