// The end check of a battle and its two closing flows: won when every objective of the room's
// layout has succeeded (before any defeat), lost when no commander stands, each closing the
// battle once, then leaving it.

#include "support/BattleActionFixture.h"
#include "support/LeaveScenes.h"
#include "support/RoomObjects.h"
#include "support/TimelineRecorder.h"

#include "hub/Canticle.h"
#include "hub/ObjectiveBattle.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Battle::BattleManager;
using Battle::Tasks::TaskBattleCheckEnd;
using Battle::Tasks::TaskBattleEnd;
using OBJECTIVE = Exploration::Objective::STATE;
using STATE = Battle::BattleManager::STATE;
using Texts = std::vector<std::string>;

// An objective whose state the test sets.
class FixedObjective : public Cindral::Hub::ObjectiveBattle {
public:
    explicit FixedObjective(OBJECTIVE state) : state(state) {}
    OBJECTIVE GetState() override { return state; }
    OBJECTIVE state;
};

// The action battle with a turn order, a laid-out room whose objectives the test lists, and a
// fresh battle record.
class BattleEndTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        ASSERT_NE(BattleManager::turnManager, nullptr);
        layout = room->GetGameObject()->CreateChild("Layout_End")->AddComponent<Exploration::RoomTemplate>();
        room->roomTemplate = layout;
        BattleManager::battleData = std::make_shared<Exploration::BattleData>();
        leave.Stage(*app, *room);
        TaskBattleEnd::OnExecute.Add(closeCounter);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        TaskBattleEnd::OnExecute.Remove(closeCounter);
        if (room) room->roomTemplate = nullptr;
        BattleManager::battleData = nullptr;
        BattleActionFixture::TearDown();
    }

    void Objectives(const std::vector<OBJECTIVE>& states)
    {
        layout->data.objectives.clear();
        for (OBJECTIVE state : states) layout->data.objectives.push_back(std::make_shared<FixedObjective>(state));
    }
    void CommanderStands(bool up)
    {
        commander->SetActive(up);
        commander->RefreshSearch();
    }
    // Runs the check in the battle room with a callback that keeps what it heard. A flow that
    // leaves the battle restarts the mission from a clean routine stack: the check, and so its
    // callback, never comes back.
    std::optional<bool> Check()
    {
        BattleManager::room = room;
        auto heard = std::make_shared<std::optional<bool>>();
        Run(std::make_shared<TaskBattleCheckEnd>([heard](bool isEnd) -> Brasswick::Engine::Routine {
                *heard = isEnd;
                co_return;
            }),
            300);
        return *heard;
    }

    Exploration::RoomTemplate* layout = nullptr;
    LeaveScenes leave;
    // How many times the battle's close has run.
    int closes = 0;
    Brasswick::Delegates::Delegate<> closeCounter{[this] { ++closes; }};
};

// What is tested: the check's verdict, victory before defeat, and the flow it runs.
// Actions: objectives in given states, the commander up or down; run the check.
// Expected: a battle going on is told to the callback and stays; an ended one follows its flow
// (victory, or defeat, each closing once) and is left, the mission flow restarting without the
// check; the record's state follows; nothing runs when it goes on.
TEST_F(BattleEndTest, TheCheckWinsBeforeItLosesAndRunsTheFlowDue)
{
    const struct {
        const char* name;
        std::vector<OBJECTIVE> objectives;
        bool commanderUp;
        bool over;
        STATE state;
    } rows[] = {
        {"all met", {OBJECTIVE::SUCCESS, OBJECTIVE::SUCCESS}, true, true, STATE::VICTORY},
        {"one met, one running", {OBJECTIVE::SUCCESS, OBJECTIVE::IN_PROGRESS}, true, false, STATE::IN_PROGRESS},
        {"no objective", {}, true, true, STATE::VICTORY},
        {"running, no commander", {OBJECTIVE::IN_PROGRESS}, false, true, STATE::DEFEAT},
        {"met as the last commander fell", {OBJECTIVE::SUCCESS}, false, true, STATE::VICTORY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Objectives(row.objectives);
        CommanderStands(row.commanderUp);
        BattleManager::battleData = std::make_shared<Exploration::BattleData>();
        closes = 0;
        leave.Stage(*app, *room);
        EXPECT_EQ(Check(), row.over ? std::nullopt : std::optional<bool>(false));
        EXPECT_EQ(BattleManager::InBattle(), !row.over) << "left once over";
        EXPECT_EQ(BattleManager::battleData->state, row.state);
        EXPECT_EQ(closes, row.over ? 1 : 0) << "an ended battle is closed once";
    }
}

// What is tested: a check without callback, and a victory in the single-room test mode.
// Actions: run the check without callback with a running objective, then with none; then win
// in the single-room test mode. Expected: nothing, then the victory; the test-mode victory
// shows and stays in the battle.
TEST_F(BattleEndTest, WithoutCallbackTheFlowRunsWhenDueAndTheRoomTestModeStays)
{
    Objectives({OBJECTIVE::IN_PROGRESS});
    EXPECT_TRUE(Run(std::make_shared<TaskBattleCheckEnd>(), 300));
    EXPECT_EQ(BattleManager::battleData->state, STATE::IN_PROGRESS);
    EXPECT_EQ(closes, 0);

    Objectives({});
    Run(std::make_shared<TaskBattleCheckEnd>(), 300);
    EXPECT_EQ(BattleManager::battleData->state, STATE::VICTORY);
    EXPECT_FALSE(BattleManager::InBattle()) << "won and left";

    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    leave.Stage(*app, *room);
    BattleManager::battleData = std::make_shared<Exploration::BattleData>();
    closes = 0;
    EXPECT_EQ(Check(), std::optional<bool>(true));
    EXPECT_EQ(BattleManager::battleData->state, STATE::VICTORY);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(BattleManager::InBattle()) << "the test mode stays in the battle";
}

// What is tested: the battle's close on either outcome.
// Actions: three pickups holding cognition and two canticles in force; close the battle won,
// then lost. Expected: won, the three collected whole side by side on interactive lanes 0 to 2,
// lost, none; the canticles taken out of force and gone from the record; OnExecute once
// per close.
TEST_F(BattleEndTest, TheCloseCollectsThePickupsOnVictoryAndDeactivatesTheCanticles)
{
    const auto first = Asset<Cindral::Hub::Canticle>("Canticle", "Canticle_Yssalune");
    const auto second = Asset<Cindral::Hub::Canticle>("Canticle", "Canticle_Hushmere");
    ASSERT_TRUE(first && second);
    int raised = 0;
    Brasswick::Delegates::Delegate<> counter([&raised] { ++raised; });
    TaskBattleEnd::OnExecute.Add(counter);
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        for (int i = 0; i < 3; ++i) RoomObjects::Store(*scene, "Store_" + std::to_string(i) + (victory ? "w" : "l"), 2 + i);
        BattleManager::battleData->canticles = {first, second};
        raised = 0;
        StandInCalls::Clear();
        std::set<int> lanes;
        // Each collection shows its gain over its pickup: "<pickup>: <gain text>".
        Texts collected;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER layer) {
            const int lane = static_cast<int>(layer);
            if (lane >= 300000 && lane < 400000) lanes.insert(lane);
            const auto* gain = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow*>(step.get());
            if (gain && !gain->GetLine3().empty()) collected.push_back(gain->GetNodeName() + ": " + gain->GetLine3());
        });
        ASSERT_TRUE(recorder.Run(*app, std::make_shared<TaskBattleEnd>(victory), 300));
        if (victory) {
            ASSERT_EQ(collected.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                const std::string store = "Store_" + std::to_string(i) + "w: ";
                EXPECT_EQ(collected[i].rfind(store, 0), 0u) << collected[i];
                EXPECT_NE(collected[i].find(std::to_string(2 + i), store.size()), std::string::npos) << "collected whole";
            }
            EXPECT_EQ(lanes, (std::set<int>{300000, 300001, 300002}));
        } else {
            EXPECT_TRUE(collected.empty());
        }
        EXPECT_TRUE(BattleManager::battleData->canticles.empty());
        EXPECT_EQ(raised, 1);
    }
    TaskBattleEnd::OnExecute.Remove(counter);
}

} // namespace
