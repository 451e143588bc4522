/*
 * Checks the routine runner frame by frame: when a waiting chain goes on, how an error ends a
 * routine and what stopping frees. The fixture's Frame stands in for the application's loop and
 * sets the journal's stage before each part, so a note tells where it was made: "b@2t" is b in
 * frame 2's tick, with u for the updates and e for the end of the frame. Start runs a routine up
 * to its first wait before it returns, which is why first notes carry a u. LiveCount guards inside
 * the routines show how many of their frames are still held.
 */
#include "platform/routines/RoutineRunner.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/routines/WaitForNextFrame.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitForSecondsRealtime.h"
#include "platform/routines/WaitUntil.h"
#include "platform/routines/WaitWhile.h"
#include "support/Journal.h"
#include "support/LiveCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brasswick::Engine {
namespace {

using Testing::Journal;
using Testing::LiveCount;
using Testing::Stage;
using Notes = std::vector<std::string>;

struct Logged {
    std::string message;
    std::string trace;
    LogType type;
};

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Time::Reset();
        Log::Reset();
        Log::SetStderrEnabled(false);
        // The listener holds this fixture's address, so the log is reset in TearDown, before the
        // fixture is destroyed.
        Log::AddListener([this](const std::string& message, const std::string& trace, LogType type) {
            logged.push_back({message, trace, type});
        });
    }

    void TearDown() override
    {
        // Members are destroyed in reverse order, the journal before the runner, so routines still
        // alive are freed here while what they refer to in the fixture exists. Locals of the test
        // body are already gone by now.
        runner.Clear();
        Log::Reset();
        Time::Reset();
    }

    // One frame as the application runs it: the clock (0.25 s, exact in binary), the updates,
    // the routine tick, the end-of-frame point.
    void Frame(const std::function<void()>& update = {})
    {
        // Four steps add up to exactly 1.0, so a wait of one second ends on a frame and not one
        // later through rounding.
        realtime += 0.25;
        Time::BeginFrame(0.25f, realtime);
        // Set before the updates run, because a routine started in them makes its first notes at
        // once.
        journal.stage = Stage::Update;
        if (update) {
            update();
        }
        journal.stage = Stage::Tick;
        runner.Tick();
        journal.stage = Stage::EndOfFrame;
        runner.TickEndOfFrame();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    RoutineRunner runner;
    Journal journal;
    std::vector<Logged> logged;
    double realtime = 0.0;
    // Owners are told apart by address alone, so both may hold the same value. They must stay two
    // separate objects.
    const int ownerA = 0;
    const int ownerB = 0;
};

// ---- Nesting and every kind of wait ------------------------------------------------------

Routine WaitingLeaf(Journal& journal, std::shared_ptr<WaitObject> wait)
{
    journal.Note("leaf waits");
    co_yield wait;
    journal.Note("leaf resumed");
}

// Passes the wait on by value, so it lives in the routine's frame for as long as it is needed. The
// journal is only a reference and has to outlive the routine.
Routine WaitingMiddle(Journal& journal, std::shared_ptr<WaitObject> wait)
{
    co_yield WaitingLeaf(journal, std::move(wait));
    journal.Note("middle resumed");
}

Routine WaitingRoot(Journal& journal, std::shared_ptr<WaitObject> wait)
{
    co_yield WaitingMiddle(journal, std::move(wait));
    journal.Note("root done");
}

// What the waits look at and the steps between frames change. Each case gets a fresh one, and
// predicates capture it by reference, so it must live as long as the chain does.
struct World {
    bool flag = false;
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
};

// One row of the table: how to make the wait, what happens between frames and the stage in which
// it ends. A row with nothing to change leaves beforeFrame empty, which the test checks before
// calling it.
struct WaitCase {
    const char* name;
    std::function<std::shared_ptr<WaitObject>(World&)> make;
    // Runs before the clock of the given frame moves (time scale changes, flags, completion).
    std::function<void(int frame, World&)> beforeFrame;
    // Where the leaf resumes; the whole chain ends there too. Started in frame 1's updates.
    const char* resumes;
};

class RoutineRunnerWaits : public RoutineRunnerTest, public ::testing::WithParamInterface<WaitCase> {
};

TEST_P(RoutineRunnerWaits, ThreeDeepChainResumesWhereTheWaitEndsAndUnwindsInTheSameStep)
{
    const WaitCase& param = GetParam();
    World world;
    RoutineHandle handle;
    // The latest resume in the table is frame 7, so ten frames leave room for a late or repeated
    // one to show.
    for (int frame = 1; frame <= 10; ++frame) {
        if (param.beforeFrame) {
            // Comes before Frame moves the clock, so a new time scale already counts for that same
            // frame.
            param.beforeFrame(frame, world);
        }
        Frame([&] {
            if (frame == 1) {
                handle = runner.Start(&ownerA, WaitingRoot(journal, param.make(world)));
            }
        });
    }
    const std::string at = param.resumes;
    // All three levels share one stage: a finished child hands control to its parent within the
    // same step, at no cost in frames.
    EXPECT_EQ(journal.notes, (Notes{"leaf waits@1u", "leaf resumed@" + at, "middle resumed@" + at, "root done@" + at}));
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(runner.Count(), 0u);
}

// Lets one row list several changes. With scale 2 from frame 2, scaled time runs 0.25, 0.75, 1.25,
// so a one second wait begun at 0.25 ends in frame 3. Paused in frames 2 and 3, it moves on from
// 0.25 in frame 4 and reaches 1.25 in frame 7.
void SetScaleAt(int frame, int when, float scale)
{
    if (frame == when) {
        Time::SetTimeScale(scale);
    }
}

// Scaled time after frame k's clock at scale 1 is 0.25 k, and so is real time.
INSTANTIATE_TEST_SUITE_P(EveryWait, RoutineRunnerWaits, ::testing::Values(
    WaitCase{"NextFrame", [](World&) { return std::make_shared<WaitForNextFrame>(); }, {}, "2t"},
    WaitCase{"EndOfFrame", [](World&) { return std::make_shared<WaitForEndOfFrame>(); }, {}, "1e"},
    WaitCase{"Seconds", [](World&) { return std::make_shared<WaitForSeconds>(1.0f); }, {}, "5t"},
    WaitCase{"SecondsAtDoubleScale", [](World&) { return std::make_shared<WaitForSeconds>(1.0f); },
        [](int frame, World&) { SetScaleAt(frame, 2, 2.0f); }, "3t"},
    WaitCase{"SecondsPausedTwoFrames", [](World&) { return std::make_shared<WaitForSeconds>(1.0f); },
        [](int frame, World&) { SetScaleAt(frame, 2, 0.0f); SetScaleAt(frame, 4, 1.0f); }, "7t"},
    WaitCase{"ZeroSecondsCostsNoFrame", [](World&) { return std::make_shared<WaitForSeconds>(0.0f); }, {}, "1u"},
    WaitCase{"RealtimeIgnoresPause", [](World&) { return std::make_shared<WaitForSecondsRealtime>(1.0f); },
        [](int frame, World&) { SetScaleAt(frame, 2, 0.0f); }, "5t"},
    WaitCase{"UntilFlag", [](World& world) { return std::make_shared<WaitUntil>([&world] { return world.flag; }); },
        [](int frame, World& world) { world.flag = frame >= 3; }, "3t"},
    WaitCase{"UntilAlreadyTrueCostsNoFrame", [](World&) { return std::make_shared<WaitUntil>([] { return true; }); },
        {}, "1u"},
    WaitCase{"WhileFlag", [](World& world) { return std::make_shared<WaitWhile>([&world] { return world.flag; }); },
        [](int frame, World& world) { world.flag = frame < 4; }, "4t"},
    WaitCase{"AsyncOperation", [](World& world) { return std::make_shared<WaitForAsyncOperation>(world.operation); },
        [](int frame, World& world) { if (frame == 3) world.operation->Complete(); }, "3t"}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// ---- Exact frame counts --------------------------------------------------------------------

Routine PlainYields(Journal& journal)
{
    journal.Note("a");
    co_yield nullptr;
    journal.Note("b");
    // A number or a text is no wait and is treated like the null above: one frame, whatever the
    // value.
    co_yield 5;
    journal.Note("c");
    co_yield "text";
    journal.Note("d");
    co_yield 2.5f;
    journal.Note("e");
}

TEST_F(RoutineRunnerTest, EveryPlainYieldCostsExactlyOneFrame)
{
    Frame([&] { runner.Start(&ownerA, PlainYields(journal)); });
    // Runs to frame 6, one past the last note, so an extra step would show.
    Frames(5);
    EXPECT_EQ(journal.notes, (Notes{"a@1u", "b@2t", "c@3t", "d@4t", "e@5t"}));
}

Routine Quiet(Journal& journal, const char* name)
{
    journal.Note(name);
    // Makes this a coroutine although it never yields; it ends in the step that starts it.
    co_return;
}

Routine QuietParent(Journal& journal)
{
    co_yield Quiet(journal, "child 1");
    co_yield Quiet(journal, "child 2");
    journal.Note("parent");
    // The one yield here that costs a frame: both children before it end at once, so everything up
    // to "parent" happens in frame 1 and the rest in frame 2.
    co_yield nullptr;
    co_yield Quiet(journal, "child 3");
    journal.Note("parent end");
}

TEST_F(RoutineRunnerTest, AChildThatEndsWithoutYieldingResumesItsParentInTheSameFrame)
{
    Frame([&] { runner.Start(&ownerA, QuietParent(journal)); });
    Frames(2);
    EXPECT_EQ(journal.notes, (Notes{"child 1@1u", "child 2@1u", "parent@1u", "child 3@2t", "parent end@2t"}));
}

// The name is taken by value so that the routine's frame owns it; a reference to a temporary would
// dangle after the first yield.
Routine Steps(Journal& journal, std::string name)
{
    journal.Note(name + " 1");
    co_yield nullptr;
    journal.Note(name + " 2");
}

Routine StartsAnother(RoutineRunner& runner, Journal& journal, const void* owner)
{
    co_yield nullptr;
    // Start returns only once the new routine has reached its first yield, so "late 1" comes
    // before the starter's own note. The tick under way doesn't advance it again, which puts "late
    // 2" in frame 3.
    runner.Start(owner, Steps(journal, "late"));
    journal.Note("starter goes on");
}

TEST_F(RoutineRunnerTest, ARoutineStartedDuringTickBeginsAtOnceButAdvancesAgainOnlyNextFrame)
{
    Frame([&] { runner.Start(&ownerA, StartsAnother(runner, journal, &ownerA)); });
    Frames(2);
    EXPECT_EQ(journal.notes, (Notes{"late 1@2t", "starter goes on@2t", "late 2@3t"}));
}

Routine EndsOfFrames(Journal& journal)
{
    journal.Note("a");
    co_yield WaitForEndOfFrame();
    journal.Note("b");
    // Yielded from within the end-of-frame step. It must wait for the next frame's end, or b and c
    // would both fall in frame 1.
    co_yield WaitForEndOfFrame();
    journal.Note("c");
    // A plain yield made at the end of frame 2 resumes in the next tick, frame 3.
    co_yield nullptr;
    journal.Note("d");
}

TEST_F(RoutineRunnerTest, EndOfFrameResumesAtThatFramesEndAndOnlyOncePerFrame)
{
    Frame([&] { runner.Start(&ownerA, EndsOfFrames(journal)); });
    Frames(2);
    EXPECT_EQ(journal.notes, (Notes{"a@1u", "b@1e", "c@2e", "d@3t"}));
}

Routine SharedWait(Journal& journal, std::shared_ptr<WaitForSeconds> wait, const char* name)
{
    co_yield wait;
    journal.Note(name);
}

TEST_F(RoutineRunnerTest, OneSecondsWaitInstanceServesRoutinesWaitingAtOnce)
{
    // Cached waits are yielded by many routines; each yield keeps its own deadline.
    auto wait = std::make_shared<WaitForSeconds>(1.0f);
    Frame([&] { runner.Start(&ownerA, SharedWait(journal, wait, "first")); });
    Frames(1);
    // The first yield is at 0.25 s and ends at 1.25, frame 5; this one is at 0.75 and ends at
    // 1.75, frame 7. A deadline kept in the shared object would be overwritten here and hold the
    // first routine back.
    Frame([&] { runner.Start(&ownerA, SharedWait(journal, wait, "second")); });
    Frames(4);
    EXPECT_EQ(journal.notes, (Notes{"first@5t", "second@7t"}));
}

// ---- Errors --------------------------------------------------------------------------------

Routine ThrowsAtOnce()
{
    throw std::runtime_error("at start");
    // Never reached, but its presence makes the function a coroutine, so the error arises in a
    // step of the routine and not in a plain call made before Start.
    co_return;
}

Routine ThrowsLater(int& live)
{
    // Destroyed when the error unwinds this frame, which brings the counter down again.
    LiveCount guard(live);
    co_yield nullptr;
    throw std::runtime_error("nested");
}

Routine ParentOfThrower(Journal& journal, int& live)
{
    LiveCount guard(live);
    // The child's error ends the whole chain: this frame is freed as well, without being resumed.
    co_yield ThrowsLater(live);
    journal.Note("parent must not resume");
}

Routine ThrowingPredicate()
{
    // The throw comes from testing the wait, not from the routine's own code, and must be handled
    // like any other error.
    co_yield WaitUntil([]() -> bool { throw std::logic_error("predicate"); });
}

Routine Bystander(Journal& journal)
{
    for (int i = 0; i < 3; ++i) {
        co_yield nullptr;
        journal.Note("bystander");
    }
}

TEST_F(RoutineRunnerTest, AnErrorIsLoggedOnceAndEndsOnlyItsOwnRoutine)
{
    int live = 0;
    RoutineHandle atOnce, later, predicate;
    Frame([&] {
        // Started ahead of the failing ones and still advanced in each later tick, which shows
        // that their errors stay their own.
        runner.Start(&ownerA, Bystander(journal));
        atOnce = runner.Start(&ownerA, ThrowsAtOnce());
        later = runner.Start(&ownerA, ParentOfThrower(journal, live));
        predicate = runner.Start(&ownerA, ThrowingPredicate());
    });
    Frames(3);

    ASSERT_EQ(logged.size(), 3u);
    for (const Logged& entry : logged) {
        EXPECT_EQ(entry.type, LogType::Exception);
    }
    EXPECT_EQ(logged[0].message, "at start");
    EXPECT_NE(logged[0].trace.find("ThrowsAtOnce"), std::string::npos);
    // Logged before the nested error although started after it: the predicate is tested at the
    // yield, still in frame 1, while the nested throw waits for frame 2.
    EXPECT_EQ(logged[1].message, "predicate");
    EXPECT_NE(logged[1].trace.find("WaitUntil"), std::string::npos);
    EXPECT_EQ(logged[2].message, "nested");
    // Innermost first, one routine a line.
    EXPECT_LT(logged[2].trace.find("ThrowsLater"), logged[2].trace.find("ParentOfThrower"));

    EXPECT_FALSE(runner.IsRunning(atOnce));
    EXPECT_FALSE(runner.IsRunning(later));
    EXPECT_FALSE(runner.IsRunning(predicate));
    // Both guards are gone, the thrower's and its parent's.
    EXPECT_EQ(live, 0);
    EXPECT_EQ(journal.notes, (Notes{"bystander@2t", "bystander@3t", "bystander@4t"}));
}

// ---- Stopping ------------------------------------------------------------------------------

Routine StopsFromDeepInside(RoutineRunner& runner, const RoutineHandle& self, Journal& journal, int& parentValue)
{
    // `self` refers to the test's variable, which receives its handle only when Start returns.
    // Yielding first lets that happen before the handle is used.
    co_yield nullptr;
    runner.Stop(self);
    // The parents' frames live until this advance returns, so their locals are still valid.
    parentValue = 42;
    journal.Note("goes on to its yield");
    // The stop takes effect here: the routine gives up control and is never resumed.
    co_yield nullptr;
    journal.Note("never");
}

Routine ParentOfStopper(RoutineRunner& runner, const RoutineHandle& self, Journal& journal, int& live)
{
    LiveCount guard(live);
    int value = 0;
    // Hands the child a reference into this frame, which is why the frame may not be freed in the
    // middle of the child's step.
    co_yield StopsFromDeepInside(runner, self, journal, value);
    journal.Note("parent never resumes");
}

TEST_F(RoutineRunnerTest, ARoutineMayStopItsOwnChainFromInside)
{
    int live = 0;
    RoutineHandle handle;
    Frame([&] { handle = runner.Start(&ownerA, ParentOfStopper(runner, handle, journal, live)); });
    EXPECT_TRUE(runner.IsRunning(handle));
    Frames(3);
    EXPECT_EQ(journal.notes, (Notes{"goes on to its yield@2t"}));
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(live, 0);
    EXPECT_EQ(runner.Count(), 0u);
}

// Never ends by itself; its frame goes only when the runner stops or clears it, so `live` must
// still exist at that point.
Routine Ticker(Journal& journal, std::string name, int& live)
{
    LiveCount guard(live);
    for (;;) {
        co_yield nullptr;
        journal.Note(name);
    }
}

Routine StopsItsOwner(RoutineRunner& runner, const void* owner, Journal& journal)
{
    // Puts the stop inside a tick, with the owner's other routines partly advanced and partly
    // still to come.
    co_yield nullptr;
    runner.StopAll(owner);
    journal.Note("stopper");
    co_yield nullptr;
    journal.Note("never");
}

TEST_F(RoutineRunnerTest, StopAllFromInsideStopsTheOwnersRoutinesBeforeAndAfterIt)
{
    int live = 0;
    Frame([&] {
        runner.Start(&ownerA, Ticker(journal, "A before", live));
        runner.Start(&ownerA, StopsItsOwner(runner, &ownerA, journal));
        runner.Start(&ownerB, Ticker(journal, "B", live));
        runner.Start(&ownerA, Ticker(journal, "A after", live));
    });
    EXPECT_EQ(runner.Count(), 4u);
    Frames(2);
    // Routines advance in the order they were started. In frame 2 "A before" has had its turn, "A
    // after" is stopped before it gets one, and B, with another owner, goes on in the same tick.
    EXPECT_EQ(journal.notes, (Notes{"A before@2t", "stopper@2t", "B@2t", "B@3t"}));
    EXPECT_EQ(runner.Count(), 1u);
    EXPECT_EQ(live, 1) << "only B's frame is left";
    // B's frame counts on `live`: it is freed here, while the counter still exists, not by the
    // fixture's clean-up after this body has returned.
    runner.Clear();
    EXPECT_EQ(live, 0);
}

// Calls itself down to depth 1, one guard a level: depth 3 gives three frames. The innermost waits
// on a predicate that is never true, so the outer ones stay suspended at their child.
Routine ChainLink(int& live, int depth)
{
    LiveCount guard(live);
    if (depth > 1) {
        co_yield ChainLink(live, depth - 1);
    }
    co_yield WaitUntil([] { return false; });
}

// Three frames that never end on their own.
Routine Chain(int& live)
{
    // A plain function that passes the routine on, so it adds no frame of its own to the three.
    return ChainLink(live, 3);
}

TEST_F(RoutineRunnerTest, StoppingFromOutsideFreesChainsAndIgnoresStaleHandles)
{
    int live = 0;
    RoutineHandle a1, a2, b;
    Frame([&] {
        a1 = runner.Start(&ownerA, Chain(live));
        a2 = runner.Start(&ownerA, Chain(live));
        b = runner.Start(&ownerB, Chain(live));
    });
    // Three chains of three frames each, all begun within Start.
    EXPECT_EQ(live, 9);

    runner.Stop(a1);
    // The frames are freed by the call itself, with no tick in between: 9 - 3 = 6.
    EXPECT_EQ(live, 6);
    // Stopping a handle again, an empty handle or an id that was not handed out here changes
    // nothing, so two chains remain.
    runner.Stop(a1);
    runner.Stop(RoutineHandle{});
    runner.Stop(RoutineHandle{999});
    EXPECT_EQ(runner.Count(), 2u);

    runner.StopAll(&ownerA);
    EXPECT_FALSE(runner.IsRunning(a2));
    EXPECT_TRUE(runner.IsRunning(b));
    // The other owner's chain is untouched and keeps its three frames.
    EXPECT_EQ(live, 3);

    runner.Clear();
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_EQ(live, 0);

    {
        RoutineRunner dying;
        dying.Start(&ownerA, Chain(live));
        EXPECT_EQ(live, 3);
    }
    EXPECT_EQ(live, 0) << "a runner frees its routines when destroyed";
}

} // namespace
} // namespace Brasswick::Engine
