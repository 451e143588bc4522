// Interactive objects executing by themselves: at the beginning of full battle turns (every few
// counted turns, or at listed turn numbers), when a battle starts in their room, and when the
// awakening gauge rises. The rule tasks are run the way the battle flow and the mission run them.

#include "InteractiveTaskFixture.h"

#include "helpers/Search.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace InteractiveTaskTests {
namespace {

using namespace Cindral::Dungeon::Interactive::Tasks;
using Cindral::Dungeon::Battle::BattleManager;
using Turns = std::vector<int>;

class InteractiveAutoExecuteTest : public InteractiveTaskFixture {
protected:
    void TearDown() override
    {
        BattleManager::turnManager = nullptr;
        InteractiveTaskFixture::TearDown();
    }

    // A test-kind object in the registry.
    TestInteractive* Registered(const std::string& name)
    {
        TestInteractive* object = Object(name);
        Cindral::Config::Search::INodeInteractives.Add(object);
        return object;
    }

    // How many times the object's execute task ran since the notes were cleared.
    static int Executions(const TestInteractive& object)
    {
        const auto notes = Phases();
        return static_cast<int>(std::count_if(notes.begin(), notes.end(), [&](const std::string& note) {
            return note.rfind("Execute " + object.Name() + " ", 0) == 0;
        }));
    }
};

// What: the full-turn rule over periods, listed turns and turns spent disabled. Actions: one
// object per row, full turns 1 to N begun with the battle's turn number set, the object disabled in
// the row's turns. Expected: it executes exactly at the row's turns, once per turn; only turns it
// was active and executable in are counted; without a turn manager listed turns never match.
TEST_F(InteractiveAutoExecuteTest, TheFullTurnRuleExecutesAtCountedAndListedTurns)
{
    const struct {
        const char* what;
        int period;
        Turns listed;
        Turns disabledIn;
        int turns;
        bool withTurnManager;
        Turns executedAt;
        int counted;
    } rows[] = {
        {"period 2, active in turns 1 to 4", 2, {}, {}, 4, true, {2, 4}, 4},
        {"period 2, disabled in turn 2", 2, {}, {2}, 5, true, {3, 5}, 4},
        {"listed turns 1 and 3, no period", 0, {1, 3}, {}, 5, true, {1, 3}, 0},
        {"listed turns 1 and 3 and period 1", 1, {1, 3}, {}, 5, true, {1, 2, 3, 4, 5}, 5},
        {"period 3", 3, {}, {}, 6, true, {3, 6}, 6},
        {"listed turns without a turn manager", 0, {1, 2}, {}, 3, false, {}, 0},
    };
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        BattleManager::turnManager = row.withTurnManager ? turns : nullptr;
        TestInteractive* object = Registered(std::string("Object ") + row.what);
        object->autoExecuteEveryXTurn = row.period;
        object->autoExecuteAtTurns = row.listed;

        Turns executedAt;
        for (int turn = 1; turn <= row.turns; ++turn) {
            turns->SetNbTurn(turn);
            object->disable = std::find(row.disabledIn.begin(), row.disabledIn.end(), turn) != row.disabledIn.end();
            StandInCalls::Clear();
            ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll>()));
            const int executions = Executions(*object);
            EXPECT_LE(executions, 1) << "turn " << turn;
            if (executions > 0) executedAt.push_back(turn);
        }

        EXPECT_EQ(executedAt, row.executedAt);
        EXPECT_EQ(object->GetNbFullTurnSinceAwake(), row.counted);
        Cindral::Config::Search::INodeInteractives.Remove(object);
    }
}

// What: the room-entry rule. Actions: an object set for room entry, a platform-like one that
// ignores the mark and one not set, the rule run twice with no list, then once with a list naming
// the unset one. Expected: the first run executes both set ones, the mark already set when the
// execution runs; the second run selects only the one that ignores
// the mark; a given list is executed as given.
TEST_F(InteractiveAutoExecuteTest, TheRoomEntryRuleSelectsAnObjectOnce)
{
    TestInteractive* door = Registered("Door");
    TestInteractive* lift = Registered("Lift");
    TestInteractive* crate = Registered("Crate");
    door->autoExecuteWhenEnterRoom = true;
    lift->autoExecuteWhenEnterRoom = true;
    lift->ignoresEnterRoomMark = true;
    std::vector<bool> markedWhenExecuted;
    door->onPhase = [&](const std::string& phase) {
        if (phase == "Execute") markedWhenExecuted.push_back(door->hasAutoExecuteWhenEnterRoom);
    };

    ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>()));
    EXPECT_EQ(Executions(*door), 1);
    EXPECT_EQ(Executions(*lift), 1);
    EXPECT_EQ(Executions(*crate), 0);
    EXPECT_EQ(markedWhenExecuted, std::vector<bool>{true});

    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>()));
    EXPECT_EQ(Executions(*door), 0);
    EXPECT_EQ(Executions(*lift), 1);

    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>(
        std::vector<Entities::INodeInteractive*>{crate})));
    EXPECT_EQ(StandInNotes::Notes({"Execute "}), std::vector<std::string>{"Execute Crate execution 1"});
    EXPECT_TRUE(crate->hasAutoExecuteWhenEnterRoom);
}

// What: the gauge rule, alone and after the room-entry rule. Actions: rises of the gauge for an
// object not set for it, one set for it, and one set for room entry and gauge with and without an
// execution left. Expected: the unset one gets nothing; the set one is marked and executes once,
// never again on later rises; the one set for both executes at launch and at the next rise unless
// its maximum is reached.
TEST_F(InteractiveAutoExecuteTest, TheGaugeRuleExecutesAnObjectOnceEver)
{
    TestInteractive* plain = Registered("Plain");
    TestInteractive* alarm = Registered("Alarm");
    alarm->autoExecuteWhenAwakeGaugeIncreased = true;
    for (TestInteractive* object : {plain, alarm, alarm}) {
        ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease>(object, false)));
    }
    EXPECT_EQ(Executions(*plain), 0);
    EXPECT_FALSE(plain->hasAutoExecuteWhenAwakeGaugeIncreased);
    EXPECT_EQ(Executions(*alarm), 1);
    EXPECT_TRUE(alarm->hasAutoExecuteWhenAwakeGaugeIncreased);

    const struct {
        const char* what;
        int maxExecution;
        int executions;
    } rows[] = {{"unlimited", -1, 2}, {"one execution", 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TestInteractive* tomb = Registered(std::string("Tomb ") + row.what);
        tomb->autoExecuteWhenEnterRoom = true;
        tomb->autoExecuteWhenAwakeGaugeIncreased = true;
        tomb->maxExecution = row.maxExecution;
        StandInCalls::Clear();
        ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>()));
        ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease>(tomb, false)));
        EXPECT_EQ(Executions(*tomb), row.executions);
        Cindral::Config::Search::INodeInteractives.Remove(tomb);
    }
}

} // namespace
} // namespace InteractiveTaskTests
