#include "tasks/RestoreFixture.h"

#include "blackbox/StandInCalls.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "entities/NodeData.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/TaskCinematic.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RestoreTests {
namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::TurnManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Exploration::Tasks::TaskCinematic;
using Cindral::Dungeon::Exploration::Tasks::TaskCinematicCheck;
using Cindral::Dungeon::Interactive::Cinematic;
using Cindral::Dungeon::Interactive::CinematicData;
using Cindral::Dungeon::Interactive::CinematicStep;
using TRIGGERS = Cinematic::TRIGGERS;

// A step task that notes "Play <label>" and, unless told otherwise, marks its step played.
class NotingStepTask : public TaskCinematic {
public:
    NotingStepTask(std::string label, bool marksDone) : label(std::move(label)), marksDone(marksDone) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note("Play " + label + (cinematic && !step.expired() ? "" : " unset"));
        if (marksDone) Done();
        co_return;
    }

private:
    std::string label;
    bool marksDone;
};

// A cinematic on the mission scene and a battle's turn order at turn 2.
class CinematicCheckTest : public RestoreFixture {
protected:
    CinematicCheckTest()
    {
        cinematic = scene->CreateGameObject("Cinematic")->AddComponent<Cinematic>();
        turns = scene->CreateGameObject("Turns")->AddComponent<TurnManager>();
        turns->SetNbTurn(2);
        BattleManager::turnManager = turns;
    }
    ~CinematicCheckTest() override { BattleManager::turnManager = nullptr; }

    std::shared_ptr<CinematicStep> Step(const char* label, TRIGGERS trigger, int turn = 0, bool disable = false,
                                        bool marksDone = true)
    {
        auto step = std::make_shared<CinematicStep>();
        step->trigger = trigger;
        step->fullTurnNumber = turn;
        step->disable = disable;
        if (label) step->task = std::make_shared<NotingStepTask>(label, marksDone);
        step->GetGuid();
        cinematic->steps.push_back(step);
        return step;
    }

    std::vector<std::string> Check(TRIGGERS trigger, Cinematic* of)
    {
        StandInCalls::Clear();
        EXPECT_TRUE(Run(std::make_shared<TaskCinematicCheck>(of, trigger)));
        return Notes({"Play"});
    }

    Cinematic* cinematic = nullptr;
    TurnManager* turns = nullptr;
};

// What is tested: which steps one check plays, and in what order.
// Actions: a cinematic of launch, turn-begin (turns 2 and 3), disabled and win steps; a check
// per trigger, then the launch check again.
// Expected: the due steps of the trigger in list order, each once, given their cinematic and
// step; disabled steps, other turns, an unknown trigger, no cinematic and steps already played
// never.
TEST_F(CinematicCheckTest, ACheckPlaysTheDueStepsOfItsTriggerInListOrderOnce)
{
    Step("launch A", TRIGGERS::BATTLE_LAUNCH);
    Step("turn 3", TRIGGERS::BATTLE_TURN_BEGIN, 3);
    Step("disabled", TRIGGERS::BATTLE_LAUNCH, 0, true);
    Step("turn 2", TRIGGERS::BATTLE_TURN_BEGIN, 2);
    Step("launch B", TRIGGERS::BATTLE_LAUNCH);

    using Played = std::vector<std::string>;
    const struct {
        TRIGGERS trigger;
        Cinematic* of;
        Played expected;
    } rows[] = {
        {TRIGGERS::BATTLE_LAUNCH, nullptr, {}},
        {TRIGGERS::BATTLE_WIN, cinematic, {}},
        {static_cast<TRIGGERS>(7), cinematic, {}},
        {TRIGGERS::BATTLE_LAUNCH, cinematic, {"Play launch A", "Play launch B"}},
        {TRIGGERS::BATTLE_TURN_BEGIN, cinematic, {"Play turn 2"}},
        {TRIGGERS::BATTLE_LAUNCH, cinematic, {}},
        {TRIGGERS::BATTLE_TURN_BEGIN, cinematic, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Check(row.trigger, row.of), row.expected) << static_cast<int>(row.trigger);
    }
    EXPECT_EQ(cinematic->data->cinematicStepDone.size(), 3u);
    turns->SetNbTurn(3);
    EXPECT_EQ(Check(TRIGGERS::BATTLE_TURN_BEGIN, cinematic), Played{"Play turn 3"});
}

// What is tested: a step played before a save does not play after the restore.
// Actions: play a win step, copy the cinematic's record through the save serializer, initialise
// a fresh cinematic holding the same steps and inject the record into it, check again.
// Expected: the played GUID survives and the step stays silent; the other step still plays.
TEST_F(CinematicCheckTest, AStepPlayedBeforeASaveStaysPlayedAfterTheRestore)
{
    const auto played = Step("first", TRIGGERS::BATTLE_WIN);
    ASSERT_EQ(Check(TRIGGERS::BATTLE_WIN, cinematic), std::vector<std::string>{"Play first"});
    Step("second", TRIGGERS::BATTLE_WIN);

    Brasswick::Engine::TypeRegistry types;
    types.Register<CinematicData>("CinematicData");
    Brasswick::Engine::Serializer serializer{types};
    Brasswick::Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(*cinematic->data, saved));
    CinematicData restored;
    ASSERT_TRUE(serializer.Deserialize(saved.json, saved.references, restored));
    EXPECT_TRUE(restored.cinematicStepDone.contains(played->GetGuid()));

    // The mission's restore: the cinematic is initialised (nothing played), then takes the
    // saved record through its one saved index.
    auto* reloaded = scene->CreateGameObject("Reloaded")->AddComponent<Cinematic>();
    reloaded->steps = cinematic->steps;
    reloaded->data->cinematicStepDone.insert(Brasswick::Engine::Guid::New());
    reloaded->Initialize();
    EXPECT_TRUE(reloaded->data->cinematicStepDone.empty());
    ASSERT_TRUE(reloaded->IsSaveable());
    ASSERT_EQ(reloaded->GetData().size(), 1u);
    EXPECT_EQ(reloaded->GetData().front(), reloaded->data);
    auto record = std::make_shared<CinematicData>(restored);
    reloaded->Inject(0, record);
    EXPECT_EQ(reloaded->data, record);
    // A record of another class, or at another index, changes nothing.
    Brasswick::Engine::Log::SetEnabled(true);
    reloaded->Inject(0, std::make_shared<Cindral::Dungeon::Entities::NodeData>());
    reloaded->Inject(1, std::make_shared<CinematicData>());
    EXPECT_EQ(reloaded->data, record);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Reloaded", "NodeData"}), 1);
    EXPECT_EQ(Check(TRIGGERS::BATTLE_WIN, reloaded), std::vector<std::string>{"Play second"});
}

// What is tested: steps that cannot be marked played do not hold the check.
// Actions: a step whose task never marks it played, a step without a task, then a normal step;
// check twice.
// Expected: each check ends, the unmarked step plays once per check with a warning naming its
// GUID, the taskless one is skipped with a warning naming its GUID, the last one plays once.
TEST_F(CinematicCheckTest, StepsThatCannotBeMarkedPlayedRunAtMostOncePerCheckWithAWarning)
{
    const auto stuck = Step("stuck", TRIGGERS::DUNGEON_START, 0, false, false);
    const auto empty = Step(nullptr, TRIGGERS::DUNGEON_START);
    Step("after", TRIGGERS::DUNGEON_START);

    EXPECT_EQ(Check(TRIGGERS::DUNGEON_START, cinematic), (std::vector<std::string>{"Play stuck", "Play after"}));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {stuck->GetGuid().ToString()}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {empty->GetGuid().ToString(), "no task"}), 1);
    EXPECT_EQ(Check(TRIGGERS::DUNGEON_START, cinematic), std::vector<std::string>{"Play stuck"})
        << "still due in a later check";
}

} // namespace
} // namespace RestoreTests
