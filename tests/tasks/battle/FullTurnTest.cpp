#include "../SkillBarFixture.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "tasks/battle/TaskBattleFullTurnBegin.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleFullTurnNew.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SkillBarTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnBegin;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnEnd;
using Cindral::Dungeon::Battle::Tasks::TaskBattleFullTurnNew;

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
    int raised = 0;
    std::size_t notesAtRaise = 0;
    const Brasswick::Delegates::Delegate<> listener([&] {
        ++raised;
        notesAtRaise = Notes({"TaskINodeBuffableEndFullTurn"}).size();
    });
    TaskBattleFullTurnEnd::OnExecute.Add(listener);
    const bool ended = Run(std::make_shared<TaskBattleFullTurnEnd>());
    TaskBattleFullTurnEnd::OnExecute.Remove(listener);
    ASSERT_TRUE(ended);
    const Names ticks = Notes({"TaskINodeBuffableEndFullTurn"});
    EXPECT_TRUE(Has(ticks, "TaskINodeBuffableEndFullTurn Aldren"));
    EXPECT_TRUE(Has(ticks, "TaskINodeBuffableEndFullTurn Drudge")) << "the delayed unit ticks too";
    EXPECT_FALSE(Has(ticks, "TaskINodeBuffableEndFullTurn Warrior")) << "an inactive unit does not";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(notesAtRaise, ticks.size()) << "raised after every tick";
}

} // namespace
} // namespace SkillBarTests
