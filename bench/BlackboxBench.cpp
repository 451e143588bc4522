/*
 * Measures the cost of running tasks, routines and timeline steps, using tasks, waits and steps
 * that do no work of their own. The child-task bench goes through a BlackboxManager in a scene,
 * while the others drive a BlackboxRoutine or a Timeline directly, without an application. Where
 * allocations are reported, the shared counter is read after the setup and again after the loop,
 * and the difference is divided by the frames run.
 */
#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxRoutine.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/Step.h"
#include "blackbox/Task.h"
#include "blackbox/Timeline.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include "CountedAllocations.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Brasswick::Engine;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::BlackboxRoutine;
namespace Tasks = Cindral::Dungeon::Blackbox::Tasks;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
using Cindral::Dungeon::Blackbox::Timelines::Timeline;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

namespace {

// A mission scene with its task manager.
struct Mission {
    Mission() : app(std::filesystem::temp_directory_path())
    {
        Log::SetStderrEnabled(false);
        app.Scenes().CreateScene("Mission")->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
    }
    Application app;
};

// Finishes without ever yielding. The using declaration keeps the base's other Execute overloads
// visible, which the override would otherwise hide. The two leaves below inherit this body, so
// they differ only in the interfaces they add.
class LeafMain : public Tasks::Task {
public:
    using Task::Execute;
    Routine Execute() override { co_return; }
};
class LeafInstant : public LeafMain, public Tasks::ITaskInstant {};
class LeafSub : public LeafMain, public Tasks::ITaskSubMultiple {
public:
    Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override { return Tasks::TaskConfig::SUBTASK_TYPE::UI; }
    void Activate() override {}
    void Deactivate() override {}
};

// Runs 10,000 children of mixed kinds, none of which yields a plain value.
class Root : public Tasks::Task, public Tasks::ITaskInstant {
public:
    using Task::Execute;
    Routine Execute() override
    {
        for (int child = 0; child < 10000; ++child) {
            // Over 0 to 9999 this gives 3334 plain tasks, 3333 instant ones and 3333 sub-tasks.
            switch (child % 3) {
            case 0: co_yield Task::Execute(std::make_shared<LeafMain>()); break;
            case 1: co_yield Task::Execute(std::make_shared<LeafInstant>()); break;
            default: co_yield Task::Execute(std::make_shared<LeafSub>()); break;
            }
        }
    }
};

void BM_TenThousandChildTasksInOneRun(benchmark::State& state)
{
    Mission mission;
    for (auto _ : state) {
        // No frame is ticked in the loop, so the time covers only what happens inside this call,
        // including the creation of the root and its children.
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::make_shared<Root>()));
    }
    // A fixed figure, not a count taken during the run; it has to be changed together with the
    // loop in Root.
    state.counters["tasks"] = 10000;
}
BENCHMARK(BM_TenThousandChildTasksInOneRun)->Unit(benchmark::kMillisecond);

class Forever : public WaitObject {
public:
    bool KeepWaiting() override { return true; }
};

// Each level yields the next one down and the last yields the wait, so Deep(19) nests 20 routines,
// for depths 19 to 0. The coroutine stores wait as a reference, so the caller's pointer must stay
// alive while the routines are being resumed.
Routine Deep(int depth, const std::shared_ptr<Forever>& wait)
{
    if (depth == 0) {
        co_yield wait;
    } else {
        co_yield Deep(depth - 1, wait);
    }
}

void BM_StackTwentyDeepOnAWait(benchmark::State& state)
{
    BlackboxRoutine stack;
    auto wait = std::make_shared<Forever>();
    stack.StartRoutine(std::make_shared<Routine>(Deep(19, wait)));
    long long frames = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        stack.Update();
        ++frames;
    }
    // Read from the stack itself after the loop, so the report shows the depth that was really
    // held.
    state.counters["depth"] = static_cast<double>(stack.GetRoutines().size());
    state.counters["allocs/frame"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_StackTwentyDeepOnAWait)->Unit(benchmark::kNanosecond);

void BM_IdleTimelineOfHundredLanes(benchmark::State& state)
{
    Timeline timeline;
    for (int lane = 0; lane < 100; ++lane) {
        // The result is dropped; the call is made for the lane it leaves in the timeline. No step
        // is added, so the updates find nothing to play.
        timeline.GetLayer(static_cast<LAYER>(lane));
    }
    long long frames = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        timeline.Update(1.0f / 30.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleTimelineOfHundredLanes)->Unit(benchmark::kNanosecond);

// Update returns false every time, so the step never reports that it is done. One setup of 1000
// lanes therefore keeps every lane busy in all iterations.
class Endless : public Steps::Step {
protected:
    void Start() override {}
    bool Update(float) override { return false; }
    void End() override {}
};

void BM_ThousandLanesEachPlayingAStep(benchmark::State& state)
{
    Timeline timeline;
    for (int lane = 0; lane < 1000; ++lane) {
        timeline.Append(std::make_shared<Endless>(), static_cast<LAYER>(lane), SUB_LAYER::DEFAULT);
    }
    for (auto _ : state) {
        timeline.Update(1.0f / 30.0f);
    }
}
BENCHMARK(BM_ThousandLanesEachPlayingAStep)->Unit(benchmark::kMicrosecond);

class Instant : public Steps::Step {
public:
    // Being instant is set on construction, before the step is appended; no Update is overridden
    // here, unlike in Endless.
    Instant() { SetInstant(); }

protected:
    void Start() override {}
    void End() override {}
};

void BM_TenThousandInstantStepsOnOneSubLane(benchmark::State& state)
{
    Timeline timeline;
    for (auto _ : state) {
        // Played steps are gone after an update, so the lane is refilled for every iteration, with
        // the clock stopped to leave out the 10,000 allocations and appends. The figure relies on
        // one Update playing them all, as leftovers would add to the next iteration's load.
        state.PauseTiming();
        for (int step = 0; step < 10000; ++step) {
            timeline.Append(std::make_shared<Instant>(), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        }
        state.ResumeTiming();
        timeline.Update(1.0f / 30.0f);
    }
}
BENCHMARK(BM_TenThousandInstantStepsOnOneSubLane)->Unit(benchmark::kMicrosecond);

} // namespace
