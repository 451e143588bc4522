/*
 * Runs small tasks through BlackboxManager and checks what they leave in its timeline. A task adds
 * an action, whose effects change the state at once while its steps wait in a lane until the
 * fixture ticks. The tests therefore look twice: right after the task has run, and again after a
 * tick. Counters and note lists owned by each test record the order in which things happened.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/Action.h"
#include "blackbox/ActionEmpty.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/GameEffectItem.h"
#include "blackbox/StepCallback.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "support/LogCapture.h"
#include "timelines/StepUIPostFXShow.h"

#include <gtest/gtest.h>

namespace BlackboxTests {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Blackbox::BlackboxConfig;
using Cindral::Dungeon::Blackbox::Actions::Action;
using Cindral::Dungeon::Blackbox::Actions::ActionEmpty;
using Cindral::Dungeon::Blackbox::GameEffects::GameEffect;
using Cindral::Dungeon::Blackbox::GameEffects::GameEffectItem;
using Cindral::Dungeon::Blackbox::Steps::StepCallback;
using Cindral::Dungeon::Timelines::StepUIPostFXShow;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using PARAMS = BlackboxConfig::PARAMS;

namespace {

// Adds one to a counter of the mission state.
class GameEffectCount : public GameEffectItem<int*> {
public:
    using GameEffectItem::GameEffectItem;
    // Raises the caller's integer through the stored pointer, so that integer must outlive the
    // effect.
    void Apply() override { ++*item; }
};

// Applies its effect, then queues a step that reads the state the effect left.
class ActionCount : public Action {
public:
    // Takes references but keeps pointers, so the counter and the notes must outlive both the
    // action and the step it queues.
    ActionCount(int& counter, std::vector<std::string>& notes) : counter(&counter), notes(&notes) {}
    void ManageGameEffects() override
    {
        Apply(std::make_shared<GameEffectCount>(counter));
        notes->push_back("effects");
    }
    void ManageSteps() override
    {
        // The value is copied now, while the step runs on a later tick. A 1 in the note proves
        // that the effect came before the steps were built. The lambda holds the notes pointer
        // rather than `this`, so it does not depend on the action still being alive.
        const int seen = *counter;
        auto* log = notes;
        AppendStep(std::make_shared<StepCallback>([log, seen] { log->push_back("step saw " + std::to_string(seen)); }));
        notes->push_back("steps");
    }

private:
    int* counter;
    std::vector<std::string>* notes;
};

// Keeps what AddAction returned, so that a test can compare it with the action it handed in.
class TaskAddAction : public Tasks::Task, public Tasks::ITaskInstant {
public:
    explicit TaskAddAction(std::shared_ptr<Action> action) : action(std::move(action)) {}
    using Task::Execute;
    Routine Execute() override
    {
        returned = AddAction(action);
        // With nothing to wait for, this statement is what makes the body a coroutine.
        co_return;
    }
    std::shared_ptr<Action> action;
    std::shared_ptr<Action> returned;
};

class TaskError : public Tasks::Task, public Tasks::ITaskInstant {
public:
    using Task::Execute;
    Routine Execute() override
    {
        AddStepError();
        co_return;
    }
};

// Passes null to five different calls, one for each warning the last test counts. The two yielded
// ones are run as child routines, so the body must also get past a null child to reach its end.
class TaskNulls : public Tasks::Task, public Tasks::ITaskInstant {
public:
    using Task::Execute;
    Routine Execute() override
    {
        Apply(nullptr);
        AddAction(std::shared_ptr<Action>());
        AppendStep(nullptr);
        co_yield Task::Execute(nullptr);
        co_yield BlackboxManager::Execute(nullptr);
    }
};

void RunInstant(std::shared_ptr<Tasks::ITask> task)
{
    // The tests read their results straight after this call, without a tick, so an instant task
    // has to finish inside it.
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
}

} // namespace

TEST(Actions, AnAddedActionAppliesItsEffectsThenQueuesItsStepsBeforeAddActionReturns)
{
    ManagerFixture fixture;
    int counter = 0;
    std::vector<std::string> notes;
    auto action = std::make_shared<ActionCount>(counter, notes);
    auto task = std::make_shared<TaskAddAction>(action);
    RunInstant(task);
    // The state changed at once; the step is only queued.
    EXPECT_EQ(counter, 1);
    // The step's own note is still missing here, which shows that it has been queued but not run.
    EXPECT_EQ(notes, (std::vector<std::string>{"effects", "steps"}));
    EXPECT_EQ(task->returned, action);
    fixture.Tick();
    EXPECT_EQ(notes.back(), "step saw 1");
}

TEST(Actions, TheEmptyActionDoesNothingAndAnActionsAddParamReplaces)
{
    ManagerFixture fixture;
    auto task = std::make_shared<TaskAddAction>(std::make_shared<ActionEmpty>());
    RunInstant(task);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    // Even an action that queues nothing is handed back to the task.
    EXPECT_NE(task->returned, nullptr);

    ActionEmpty action;
    // The calls chain on the same action, and the second value for the same key wins. The any_cast
    // below throws unless the stored type is exactly LAYER.
    action.AddParam(PARAMS::STEP_LAYER, LAYER::CHARACTER_1).AddParam(PARAMS::STEP_LAYER, LAYER::CHARACTER_2);
    EXPECT_EQ(std::any_cast<LAYER>(action.GetCustomParams().at(PARAMS::STEP_LAYER)), LAYER::CHARACTER_2);
}

TEST(Actions, TheErrorFlashPlaysOnTheDefaultLaneOnlyWithAnInterfaceLibrary)
{
    {
        // The inner block ends this fixture before the next one is built, as both work on the
        // manager reached through static calls.
        ManagerFixture fixture;
        RunInstant(std::make_shared<TaskError>());
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    ManagerFixture fixture;
    fixture.scene->CreateGameObject("UI")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>()->matPostFXForbidden =
        "matPostFXForbidden";
    auto task = std::make_shared<TaskError>();
    // The task names another lane on purpose: the flash must still land on the default layer and
    // sub-layer.
    task->SetStepLayer(LAYER::CHARACTER_1).SetStepSubLayer(SUB_LAYER::SUB_LAYER_1);
    RunInstant(task);
    auto& lane = BlackboxManager::GetTimeline()->GetLayer(LAYER::DEFAULT);
    // Fatal, because front() below needs a step in the lane.
    ASSERT_EQ(lane.GetNbSteps(SUB_LAYER::DEFAULT), 1u);
    auto* flash = dynamic_cast<StepUIPostFXShow*>(lane.GetSteps(SUB_LAYER::DEFAULT).front().get());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetMaterial(), "matPostFXForbidden");
    EXPECT_EQ(flash->GetDuration(), 0.5f);
    EXPECT_TRUE(flash->GetImpossibleSfx()) << "with the refused-action sound";
    // Without a mission screen here the flash has nothing to play on: one error, and its lane
    // goes on the next frame. What it plays on the screen is tested with the screen effects.
    LogCapture log;
    fixture.Tick();
    fixture.Tick();
    EXPECT_TRUE(flash->IsCompleted());
}

TEST(Actions, NullTasksEffectsActionsAndStepsAreIgnoredWithAWarning)
{
    ManagerFixture fixture;
    // After the manager: its log configuration switches the engine log; the capture resets it.
    LogCapture log;
    RunInstant(std::make_shared<TaskNulls>());
    // One warning for each null call in TaskNulls: effect, action, step and the two routines.
    EXPECT_EQ(log.Count(LogType::Warning, {"null"}), 5);
    EXPECT_EQ(log.Count(LogType::Exception), 0);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    // Null children must not leave a routine waiting in the manager.
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
}

} // namespace BlackboxTests
