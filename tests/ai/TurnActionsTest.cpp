#include "ActionNodesFixture.h"

#include "data/AttributeContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffMovement.h"
#include "entities/INodeBuffable.h"
#include "support/MainTask.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"

#include <gtest/gtest.h>

#include <set>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace TurnActionsTestFile {

namespace D = Cindral::Dungeon::Data;
namespace E = Cindral::Dungeon::Entities;

constexpr auto R = Brasswick::Engine::TaskStatus::Running;
constexpr auto S = Brasswick::Engine::TaskStatus::Success;

class TurnActionsTest : public ActionNodesFixture {
protected:
    void SetUp() override
    {
        ActionNodesFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Place(Kind::Warrior, {5, 5});
        ASSERT_TRUE(unit);
    }

    Cell PlayWarriorTurn(Cell commander);

    NodeControllable* unit = nullptr;
};


// What: the turn actions' statuses frame by frame and what each leaves on the unit.
// Actions: run each row's tree on the warrior for four frames.
// Expected: the row's statuses; the end turn applies its turn-end action once the timeline is
//           empty, though its completion routine went with the stack, and so marks the turn
//           ended; the forced end marks the turn ended in the update itself.
TEST_F(TurnActionsTest, TurnActionsReportAsTheirTasksGo)
{
    struct Row {
        const char* what;
        const char* tree;
        std::vector<TaskStatus> statuses;
        bool ended;
        bool endTask;  // the turn is handed to the entry's end task
    };
    const std::vector<Row> rows = {
        {"the plain end of a tree", "ActionEndTurnAlone", {R, S, S, S}, false, false},
        {"the forced end of turn", "ActionForceEndTurn", {S, S, S, S}, true, false},
        {"the unit's end of turn", "ActionControllableEndTurn", {R, S, S, S}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        unit->SetEndedTurn(false);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();

        EXPECT_EQ(Run(*unit, row.tree, nullptr, 4), row.statuses);

        EXPECT_EQ(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>(), row.endTask);
        EXPECT_EQ(unit->HasEndedTurn(), row.ended);
    }
}

// What: the movement buff of the AI's sprint.
// Actions: run the buff tree on the warrior, movement range 4.
// Expected: one movement buff of one turn, ending with the turn, with one x2 modifier of the
//           maximum movement range; the range reads 8.
TEST_F(TurnActionsTest, MovementBuffDoublesTheRangeForTheTurn)
{
    SetRange(*unit, 4.0f);
    EXPECT_EQ(RunToResult(*unit, "ActionBuffAddMovement", nullptr, 30), S);

    auto& buffs = dynamic_cast<E::INodeBuffable&>(*unit).GetBuffs();
    std::vector<std::shared_ptr<D::BuffMovement>> held;
    for (const auto& buff : buffs.Gets<D::BuffMovement>()) held.push_back(buff);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_FALSE(held.front()->guid.IsEmpty());
    EXPECT_EQ(held.front()->nbTurn, 1);
    EXPECT_EQ(held.front()->decreaseBehaviour, D::Buff::DECREASE_BEHAVIOUR::END_TURN);
    ASSERT_EQ(held.front()->GetModifiers().size(), 1u);
    const auto& modifier = held.front()->GetModifiers().front();
    EXPECT_NE(dynamic_cast<const D::AttributeMovementRangeMax*>(modifier.get()), nullptr);
    EXPECT_EQ(modifier->GetType(), D::Attribute::TYPE::MULTIPLY);
    EXPECT_FLOAT_EQ(modifier->GetValue(), 2.0f);
    EXPECT_NE(modifier->GetGuid(), held.front()->guid);
    EXPECT_FLOAT_EQ(unit->GetAttributes().GetValue<D::AttributeMovementRangeMax>(), 8.0f);
}

// What: the random whole number a tree draws.
// Actions: run the draw tree from 1 to 3 sixty times.
// Expected: each run succeeds in its first update and gives 1, 2 and 3 over the runs, nothing else.
TEST_F(TurnActionsTest, RandomIntCoversBothEndsAndNothingElse)
{
    std::set<int> drawn;
    for (int run = 0; run < 60; ++run) {
        BehaviourTree* tree = nullptr;
        EXPECT_EQ(Run(*unit, "ActionSetRandomInt", nullptr, 1, &tree), std::vector<TaskStatus>{S});
        drawn.insert(Variable<Brasswick::Engine::SharedInt>(tree, "Drawn")->Value());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(TimelineEmpty());
}

// A warrior on (2, 2) with its own tree and the commander on `commander`, the warrior's AI turn
// started and played until the turn has ended; the warrior's cell. The turn is ended by then.
AiRoomFixture::Cell TurnActionsTest::PlayWarriorTurn(AiRoomFixture::Cell commander)
{
    NodeControllable* warrior = Place(Kind::Warrior, {2, 2});
    NodeControllable* aldren = Place(Kind::Aldren, commander);
    EXPECT_TRUE(warrior && aldren);
    if (!warrior || !aldren) return {-1, -1};
    EXPECT_NE(warrior->GetSkills().Get(D::SkillBehaviourTag::TAG(5000)), nullptr);
    EXPECT_NE(warrior->GetSkills().GetSkillMove(), nullptr);
    SetRange(*warrior, 4.0f);
    Cindral::Dungeon::Blackbox::StandInCalls::Clear();

    auto done = std::make_shared<bool>(false);
    Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(
        StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(warrior), done));
    for (int frame = 0; frame < 2 * kStrikeFrames && !MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>(); ++frame) Tick();

    EXPECT_TRUE(warrior->HasEndedTurn()) << "the turn ended through the unit's end-turn task";
    const GridNode* cell = warrior->GetGridNode();
    return cell ? Cell(cell->x, cell->z) : Cell(-1, -1);
}

// What: a warrior's whole turn from its own tree, 3 cells from the commander.
// Actions: start the warrior's AI turn; play it out.
// Expected: it walks next to the commander, strikes once with its slash and ends its turn.
TEST_F(TurnActionsTest, WarriorNearACommanderWalksStrikesAndEndsItsTurn)
{
    EXPECT_EQ(PlayWarriorTurn({5, 2}), Cell(4, 2));
    EXPECT_EQ(Notes({"Strike"}), std::vector<std::string>{"Strike Warrior 2,2 Warrior Slash 1 Aldren 5,2"});
    EXPECT_TRUE(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the turn handed to its end task";
}

// What: a warrior's whole turn from its own tree, 9 cells from the commander.
// Actions: start the warrior's AI turn; play it out.
// Expected: it walks its 4 cells toward the commander and ends its turn without striking.
TEST_F(TurnActionsTest, WarriorFarFromACommanderApproachesAndEndsItsTurn)
{
    EXPECT_EQ(PlayWarriorTurn({11, 2}), Cell(6, 2));
    EXPECT_TRUE(Notes({"Strike"}).empty());
    EXPECT_TRUE(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the turn handed to its end task";
}

// What: the focus action on an AI unit.
// Actions: run the focus tree on the warrior.
// Expected: Running in its first update, then Success once the unit's control pass (which asks
//           whether the battle is over) has run.
TEST_F(TurnActionsTest, FocusRunsTheUnitsControlPass)
{
    BehaviourTree* tree = nullptr;
    EXPECT_EQ(Run(*unit, "ActionFocus", nullptr, 1, &tree), std::vector<TaskStatus>{R});
    for (int frame = 0; frame < 120 && tree->IsRunning(); ++frame) Tick();
    EXPECT_EQ(tree->Status(), S);
    EXPECT_NE(Cindral::Dungeon::Blackbox::BlackboxManager::LogTasks().find("Current task: TaskINodeControllableControlAi"),
              std::string::npos)
        << "the pass went on past its end check to the AI control";
}

} // namespace TurnActionsTestFile
