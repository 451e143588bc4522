#include "tasks/MoveFixture.h"

#include "data/SkillData.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"

#include <functional>
#include <memory>
#include <optional>

namespace MoveTests {
namespace {

using Strings = std::vector<std::string>;
using Execute = UnitTurn::Tasks::TaskINodeSkillableSkillMoveExecute;

class MovePaymentTest : public MoveFixture {
protected:
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        MoveFixture::TearDown();
    }

    // A campaign whose extra-movement option is the value.
    void Campaign(int extraMovement)
    {
        campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        campaign->dataStarhold->Settings().ExtraMovement(extraMovement);
    }

    static Data::SkillData& DataOf(Entities::NodeControllable& unit) { return *unit.GetSkills().GetSkillMove()->GetData(); }

    // The row walk from x = 10 for that many cells.
    static std::vector<Cell> Steps(int cells)
    {
        std::vector<Cell> row;
        for (int x = 10; x <= 10 + cells; ++x) row.push_back({x, 1});
        return row;
    }
    // The cognition spends the walk queued, "StepUICognitionPointsSpend <side> <amount>".
    Strings Spends() const { return spends; }

    std::shared_ptr<Cindral::Saves::SaveState> campaign;
};

TEST(MovePaymentRounding, AStepCountsToTheNearestHundredthWithHalvesToEven)
{
    struct Case {
        float step;
        float counted;
    };
    for (const Case& test : {Case{1.41421f, 1.41f}, Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{1.0f, 1.0f},
                             Case{2.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(Execute::RoundStep(test.step), test.counted) << test.step;
    }
}

// What is tested: extra uses start as the walked distance passes the range, and are paid then.
// Actions: the commander, range 6 and 4 already walked this use, walks three one-unit steps.
// Expected: nothing paid over the first two steps; the third starts one extra use, paid at its
// price for no extra use made (1) with the effect shown; the data ends with 1 walked and 1 extra
// use, written by the use task at no cost; the commander's walk-start sound played.
TEST_F(MovePaymentTest, DistancePaysEachExtraUseAsItStarts)
{
    Campaign(1);
    ContentUnits::Place(*drudge, At({10, 5}));
    Entities::NodeForgewright* commander = Commander({10, 1});
    ASSERT_NE(commander, nullptr);
    DataOf(*commander).nbUse = 4.0f;
    ASSERT_TRUE(Walk(std::make_shared<Execute>(commander, PathOf(Steps(3)))));
    EXPECT_EQ(moveXs.size(), 4u) << "a move step per point";
    EXPECT_EQ(Spends(), (Strings{"StepUICognitionPointsSpend Player_Cindral side 1"}));
    EXPECT_EQ(StepsOf("StepVFXPlay"), 1) << "the spend's effect over the commander";
    EXPECT_FLOAT_EQ(DataOf(*commander).nbUse, 1.0f);
    EXPECT_EQ(DataOf(*commander).nbUseInTurn, 1);
    EXPECT_EQ(DataOf(*commander).nbUseTotal, 1);
    EXPECT_EQ(DataOf(*commander).nbUseInFight, 1) << "one use written";
    EXPECT_EQ(StepsOf("StepFmodEventPlayOneShotAttached"), 1);
}

// What is tested: the price of the turn's extra uses by the campaign's option, and units that pay
// nothing.
// Actions: range 1, four one-unit steps (three extra uses) by the commander under options -1, 2
// and 0, and by the drudge.
// Expected: -1 pays 1, 2, 3; 2 pays 2 each; with 0 the commander, and the drudge always, pays
// nothing; every walker counts its three extra uses; only the commander plays its sound.
TEST_F(MovePaymentTest, TheOptionPricesEachExtraUseAndNonPayersOnlyCount)
{
    struct Case {
        const char* name;
        bool commander;
        int option;
        Strings spends;
    };
    const std::vector<Case> cases{
        {"rising", true, -1, {"StepUICognitionPointsSpend Player_Cindral side 1", "StepUICognitionPointsSpend Player_Cindral side 2",
                              "StepUICognitionPointsSpend Player_Cindral side 3"}},
        {"fixed 2", true, 2, {"StepUICognitionPointsSpend Player_Cindral side 2", "StepUICognitionPointsSpend Player_Cindral side 2",
                              "StepUICognitionPointsSpend Player_Cindral side 2"}},
        {"off", true, 0, {}},
        {"a unit that cannot pay", false, -1, {}},
    };
    ContentUnits::Place(*drudge, At({10, 5}));
    Entities::NodeForgewright* commander = Commander({10, 3});
    ASSERT_NE(commander, nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Campaign(test.option);
        Entities::NodeControllable* walker = test.commander ? static_cast<Entities::NodeControllable*>(commander)
                                                            : static_cast<Entities::NodeControllable*>(drudge);
        ContentUnits::Place(*commander, At({10, 3}));
        ContentUnits::Place(*drudge, At({10, 5}));
        ContentUnits::Place(*walker, At({10, 1}));
        SetRange(*walker, 1.0f);
        DataOf(*walker) = Data::SkillData();
        StandInCalls::Clear();
        steps.clear();
        ASSERT_TRUE(Walk(std::make_shared<Execute>(walker, PathOf(Steps(4)))));
        EXPECT_EQ(walker->GetGridNode(), At({14, 1}));
        EXPECT_EQ(Spends(), test.spends);
        EXPECT_EQ(DataOf(*walker).nbUseInTurn, 3);
        EXPECT_FLOAT_EQ(DataOf(*walker).nbUse, 1.0f);
        EXPECT_EQ(StepsOf("StepFmodEventPlayOneShotAttached"), test.commander ? 1 : 0);
    }
}

// What is tested: a forced use counts one use in the turn, whatever the distance.
// Actions: the drudge (2 extra uses made, range 6) walks two steps, plain and forced; the
// commander, 5 already walked, walks two steps forced.
// Expected: plain keeps 2, forced writes 3; the forced commander still pays its extra use.
TEST_F(MovePaymentTest, AForcedUseCountsOneUseAndStillPaysByDistance)
{
    struct Case {
        const char* name;
        bool commander;
        bool force;
        float walked;
        int inTurn;
        std::size_t spends;
    };
    const std::vector<Case> cases{
        {"plain", false, false, 0.0f, 2, 0},
        {"forced", false, true, 0.0f, 3, 0},
        {"forced, paying", true, true, 5.0f, 3, 1},
    };
    Campaign(1);
    ContentUnits::Place(*drudge, At({10, 5}));
    Entities::NodeForgewright* commander = Commander({10, 3});
    ASSERT_NE(commander, nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Entities::NodeControllable* walker = test.commander ? static_cast<Entities::NodeControllable*>(commander)
                                                            : static_cast<Entities::NodeControllable*>(drudge);
        ContentUnits::Place(*commander, At({10, 3}));
        ContentUnits::Place(*drudge, At({10, 5}));
        ContentUnits::Place(*walker, At({10, 1}));
        DataOf(*walker).nbUse = test.walked;
        DataOf(*walker).nbUseInTurn = 2;
        StandInCalls::Clear();
        auto execution = std::make_shared<Execute>(walker, PathOf(Steps(2)));
        execution->SetForceUse(test.force);
        ASSERT_TRUE(Walk(execution));
        EXPECT_EQ(DataOf(*walker).nbUseInTurn, test.inTurn);
        EXPECT_EQ(Spends().size(), test.spends);
    }
}

// What is tested: executions that walk nothing, and a walk cut by a death.
// Actions: a path whose only cell is the unit's; a unit without a move skill; a range of 0; a
// blow that fells the drudge while a trap on the third cell waits for the timeline.
// Expected: nothing walked, paid or recorded on the unit's own cell; an error naming the
// missing move skill; with range 0 the walk ends and no extra use is counted; after the fall the
// use is still recorded with the distance walked.
TEST_F(MovePaymentTest, ExecutionsThatWalkNothingOrAreCutShort)
{
    {
        SCOPED_TRACE("already on the last cell");
        DataOf(*drudge).nbUse = 2.0f;
        ASSERT_TRUE(Walk(std::make_shared<Execute>(drudge, PathOf({{10, 1}}))));
        EXPECT_TRUE(moveXs.empty());
        EXPECT_TRUE(Spends().empty());
        EXPECT_FLOAT_EQ(DataOf(*drudge).nbUse, 2.0f);
        EXPECT_EQ(DataOf(*drudge).nbUseInFight, 0) << "no use written";
    }
    {
        SCOPED_TRACE("no move skill");
        while (const auto held = warrior->GetSkills().GetSkillMove()) warrior->GetSkills().Disable(held);
        LogCapture errors;
        ASSERT_TRUE(Walk(std::make_shared<Execute>(warrior, PathOf({{6, 2}, {7, 2}}))));
        EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"no move skill"}), 1);
        EXPECT_TRUE(moveXs.empty());
        for (const auto& skill : warrior->GetSkills().GetAllSkills()) {
            if (const Data::SkillData* data = skill->GetData()) EXPECT_EQ(data->nbUseInFight, 0) << "no use written";
        }
        EXPECT_EQ(warrior->GetGridNode(), At({6, 2}));
    }
    {
        SCOPED_TRACE("range 0");
        Reset();
        SetRange(*drudge, 0.0f);
        DataOf(*drudge) = Data::SkillData();
        ASSERT_TRUE(Walk(std::make_shared<Execute>(drudge, PathOf(Steps(2)))));
        EXPECT_EQ(DataOf(*drudge).nbUseInTurn, 0);
        Execute unexecuted(drudge, PathOf(Steps(2)));
        unexecuted.OnMove(3.0f);
        EXPECT_EQ(unexecuted.GetNbUseInTurn(), 0) << "no range read yet: no use starts";
        EXPECT_FLOAT_EQ(unexecuted.GetNbUse(), 3.0f);
    }
    {
        SCOPED_TRACE("a fall on the way");
        Reset();
        DataOf(*drudge) = Data::SkillData();
        Zone({{12, 1}});
        auto fall = [this] { drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0); };
        Queue(std::make_shared<Blocker>("Blow", 15, nullptr));
        BlackboxManager::GetTimeline()->GetLayer(LAYER::DEFAULT).Append(std::make_shared<Blocker>("Fall", 1, fall),
                                                                         SUB_LAYER::DEFAULT);
        ASSERT_TRUE(Walk(std::make_shared<Execute>(drudge, PathOf(Steps(4)))));
        EXPECT_EQ(drudge->GetGridNode(), At({12, 1}));
        EXPECT_FLOAT_EQ(DataOf(*drudge).nbUse, 2.0f);
        EXPECT_EQ(DataOf(*drudge).nbUseInTurn, 0);
        EXPECT_EQ(DataOf(*drudge).nbUseTotal, 1);
        EXPECT_EQ(DataOf(*drudge).nbUseInFight, 1) << "the use still written";
    }
}

} // namespace
} // namespace MoveTests
