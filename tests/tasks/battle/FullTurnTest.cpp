#include "../SkillBarFixture.h"
#include "support/TickProbe.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "helpers/Search.h"
#include "tasks/battle/TaskBattleFullTurnBegin.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleFullTurnNew.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SkillBarTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnBegin;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnEnd;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnNew;

// The switch of a barrier wall, on or off as the test sets it, counting how often it is asked
// for the task that makes it act.
class WallSwitch : public Cindral::Dungeon::Entities::Node, public virtual Cindral::Dungeon::Entities::INodeInteractive {
public:
    using Task = std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive>;
    bool active = true;
    int executions = 0;

    bool IsActive() const override { return active; }
    bool GetDisable() const override { return false; }
    void SetDisable(bool) override {}
    Task GetTaskInitialize() override { return {}; }
    Task GetTaskLaunchPostAScan() override { return {}; }
    Task GetTaskExecute() override
    {
        ++executions;
        return {};
    }
    Task GetTaskEnable() override { return {}; }
    Task GetTaskDisable() override { return {}; }
    std::function<bool(INodeInteractive*)> CanExecute() const override { return {}; }
    bool CanDisable() const override { return false; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool) override {}
    bool AutoExecuteWhenEnterRoom() const override { return false; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return false; }
    void SetHasAutoExecuteWhenEnterRoom(bool) override {}
    int GetNbFullTurnSinceAwake() const override { return 0; }
    void SetNbFullTurnSinceAwake(int) override {}
    int GetAutoExecuteEveryXTurn() const override { return 0; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override { return -1; }
    int GetCurrentExecution() const override { return 0; }
    void IncreaseCurrentExecution() override {}
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return false; }
    Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Entities::Player> GetPlayer() const override { return nullptr; }
};

// The sample battle with both sides on the mission: Aldren and a Drudge (player) against the
// warrior. Tasks run through the task manager's frames.
class FullTurnTest : public SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        enemySide = scene->CreateGameObject("Side Vexil")->AddComponent<Entities::NodePlayer>();
        enemySide->GetNodePlayerData()->player = vexil;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(enemySide);
        drudge = Spawn<Entities::Drudge>(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Drudge", 11, 5, cindral);
        ASSERT_NE(drudge, nullptr);
        StandInCalls::Clear();
        log.entries.clear();
    }

    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 30)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) Frame();
        return *done;
    }
    static bool Has(const Names& notes, const std::string& note)
    {
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    }

    Entities::NodePlayer* enemySide = nullptr;
    Entities::INodeControllable* drudge = nullptr;
};

// What is tested: every full turn is counted before any unit acts, with one autosave asked per
// full turn, and the turn number reads the same for the whole of it.
// Actions: run the full-turn begin twice, the autosave taken (cleared) in between.
// Expected: the number reads 1 then 2; the autosave is asked each time.
TEST_F(FullTurnTest, EveryFullTurnBeginCountsTheTurnAndAsksOneAutosave)
{
    ASSERT_EQ(turnManager->GetTurnNumber(), 0);
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(testing::Message() << "full turn " << turn);
        turnManager->needAutosave = false;
        ASSERT_TRUE(Run(std::make_shared<TaskBattleFullTurnBegin>()));
        EXPECT_EQ(turnManager->GetTurnNumber(), turn);
        EXPECT_TRUE(turnManager->needAutosave);
        EXPECT_TRUE(turnManager->IsFirstTurn() == (turn == 1));
    }
}

// What is tested: a barrier wall set to act on its own acts once per full turn while active, never
// while inactive; one not set to act never does.
// Actions: three walls (auto and active, auto and inactive, not auto and active); run the
// full-turn begin twice. Expected: only the first has acted, once per full turn.
TEST_F(FullTurnTest, AnActiveSelfActingBarrierWallActsOncePerFullTurn)
{
    struct Row {
        const char* what;
        bool autoExecute;
        bool active;
        int executions;
        WallSwitch* wall = nullptr;
    };
    Row rows[] = {
        {"auto, active", true, true, 2},
        {"auto, inactive", true, false, 0},
        {"not auto, active", false, true, 0},
    };
    for (Row& row : rows) {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(row.what);
        row.wall = object->AddComponent<WallSwitch>();
        row.wall->active = row.active;
        auto* barrier = object->AddComponent<Entities::NodeBarrierWall>();
        barrier->GetNodeBarrierWallData()->autoExecute = row.autoExecute;
        Cindral::Config::Search::NodeBarrierWalls.Remove(barrier);
        Cindral::Config::Search::NodeBarrierWalls.Add(barrier);
    }
    for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(Run(std::make_shared<TaskBattleFullTurnBegin>()));
    for (const Row& row : rows) EXPECT_EQ(row.wall->executions, row.executions) << row.what;
}

// What is tested: without a turn manager the full turn is not counted and the task says so.
// Actions: run the count with no turn manager published. Expected: one error naming the task;
// it ends.
TEST_F(FullTurnTest, WithoutATurnManagerTheFullTurnIsNotCounted)
{
    auto* manager = Cindral::Dungeon::Battle::BattleManager::turnManager;
    Cindral::Dungeon::Battle::BattleManager::turnManager = nullptr;
    const bool ended = Run(std::make_shared<TaskBattleFullTurnNew>());
    Cindral::Dungeon::Battle::BattleManager::turnManager = manager;
    EXPECT_TRUE(ended);
    EXPECT_EQ(log.Count(LogType::Error, {"TaskBattleFullTurnNew", "no turn manager"}), 1);
    EXPECT_EQ(manager->GetTurnNumber(), 0);
}

// What is tested: the full turn's end ticks the full-turn buffs of every active buffable node,
// whether or not it has acted in the full turn (a delayed unit too), never those of an inactive
// one, then raises OnExecute once, after the ticks.
// Actions: the Drudge's entry delayed, the warrior taken out of the battle (inactive); run the
// full-turn end with a listener on OnExecute. Expected: Aldren and the Drudge tick, the warrior
// does not; the event is raised once, every tick noted before it.
TEST_F(FullTurnTest, FullTurnEndTicksEveryActiveBuffableThenRaisesItsEventOnce)
{
    auto delayed = std::make_shared<Cindral::Dungeon::Battle::TurnEntityControllable>(drudge);
    delayed->IsDelayed(true);
    turnManager->SetTurnEntities({turnManager->vexilActivity, turnManager->reinforcement, delayed, turnManager->endTurn});
    warrior->SetActive(false);
    for (Entities::INodeBuffable* unit : {dynamic_cast<Entities::INodeBuffable*>(commander), dynamic_cast<Entities::INodeBuffable*>(drudge),
                                          dynamic_cast<Entities::INodeBuffable*>(warrior)}) {
        ASSERT_NE(unit, nullptr);
        SupportTests::TickProbe::Hold(*unit, Cindral::Dungeon::Data::Buff::DECREASE_BEHAVIOUR::FULL_TURN);
    }
    int raised = 0;
    std::size_t notesAtRaise = 0;
    const Brasswick::Delegates::Delegate<> listener([&] {
        ++raised;
        notesAtRaise = Notes({"ticked"}).size();
    });
    TaskBattleFullTurnEnd::OnExecute.Add(listener);
    const bool ended = Run(std::make_shared<TaskBattleFullTurnEnd>());
    TaskBattleFullTurnEnd::OnExecute.Remove(listener);
    ASSERT_TRUE(ended);
    const Names ticks = Notes({"ticked"});
    EXPECT_TRUE(Has(ticks, "ticked Aldren"));
    EXPECT_TRUE(Has(ticks, "ticked Drudge")) << "the delayed unit ticks too";
    EXPECT_FALSE(Has(ticks, "ticked Warrior")) << "an inactive unit does not";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(notesAtRaise, ticks.size()) << "raised after every tick";
}

} // namespace
} // namespace SkillBarTests
