/*
 * Drives blackbox routine stacks with small scripted coroutines and checks when each piece of them
 * runs. The coroutines write notes to a Journal, whose joined text gives each note with its frame
 * number, so one string comparison fixes both order and timing. The stack tests start chains
 * through BlackboxManager and advance frames with the fixture's Tick, so a ManagerFixture has to
 * exist before the first start. The trace tests work on a bare BlackboxRoutine instead, feeding it
 * hand-made routines and comparing its Debug text.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/RoutineExecuteLast.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "blackbox/WaitUntilTimelineLayerEmpty.h"
#include "platform/routines/WaitObject.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace BlackboxTests {

using Brasswick::Engine::IRoutine;
using Brasswick::Engine::LogType;
using Brasswick::Engine::WaitObject;
using Brasswick::Engine::YieldValue;
using Cindral::Dungeon::Blackbox::BlackboxRoutine;
using Cindral::Dungeon::Blackbox::WaitUntilTimelineEmpty;
using Cindral::Dungeon::Blackbox::WaitUntilTimelineLayerEmpty;
using Cindral::Dungeon::Blackbox::Steps::StepWaitFrame;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

namespace {

Routine Child(Journal& journal)
{
    journal.Note("child");
    // The body has nothing to yield, so this statement is what makes the function a coroutine.
    co_return;
}

Routine ParentOfQuickChild(Journal& journal)
{
    journal.Note("parent");
    // Yielding a routine puts it on the stack above this one, and this body goes on once the child
    // has ended.
    co_yield Child(journal);
    journal.Note("parent.after");
    // A plain value hands control back until the next frame, which separates the last two notes.
    co_yield nullptr;
    journal.Note("parent.end");
}

// Holds while `left` is above 0, counting its tests.
class CountingWait : public WaitObject {
public:
    explicit CountingWait(int holds) : left(holds) {}
    bool KeepWaiting() override
    {
        ++tests;
        // The value is compared before it is decremented: with 2 holds the tests see 2, 1 and 0,
        // so the third one lets go and `tests` ends at 3.
        return left-- > 0;
    }
    int tests = 0;

private:
    int left;
};

// Keeps the default lane busy so that a timeline wait really holds. The step goes to the manager's
// timeline, so call this after the fixture is built.
void AppendFrameStep()
{
    BlackboxManager::GetTimeline()->Append(std::make_shared<StepWaitFrame>(), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
}

// A main task whose routine is a free coroutine chosen by the test.
class ScriptTask : public Tasks::Task {
public:
    using Body = Routine (*)(Journal&);
    // Only the journal's address is kept, so the journal must outlive the task and any routine
    // made from it.
    ScriptTask(Journal& journal, Body body) : journal(&journal), body(body) {}
    using Task::Execute;
    // Overriding one Execute would hide the base class overloads, which is why they are brought
    // back by the using declaration above.
    Routine Execute() override { return body(*journal); }

private:
    Journal* journal;
    Body body;
};

// Passes straight through when the timeline is empty and stops at the yield when a step is
// playing; the tests use both outcomes.
Routine NewChainWaitsOnTimeline(Journal& journal)
{
    journal.Note("new");
    co_yield WaitUntilTimelineEmpty::Default;
    journal.Note("new.after");
}

// Sits on top of the new chain at its plain yield. When it is removed there, its second note never
// appears, which is how the clean-start test tells removal from resumption.
Routine Inner(Journal& journal)
{
    journal.Note("inner");
    co_yield nullptr;
    journal.Note("inner.resumed");
}

Routine NewChainYieldsPlain(Journal& journal)
{
    journal.Note("new");
    co_yield Inner(journal);
    journal.Note("new.after");
}

Routine NewChainFinishes(Journal& journal)
{
    journal.Note("new");
    co_return;
}

// Rebuilds the stack from inside a routine, then ends or yields as asked; its locals are
// used after the call, so a freed frame would show under the sanitizers.
Routine CleanCaller(Journal& journal, std::shared_ptr<Tasks::ITask> task, bool yieldAfter)
{
    // A local of the coroutine frame, read again after the stack has been rebuilt, so the later
    // notes depend on that frame still being alive.
    const std::string label = "caller";
    journal.Note(label);
    // The new chain runs inside this call up to its first stop, so its notes come before ".back".
    BlackboxManager::StartCleanTask(std::move(task));
    journal.Note(label + ".back");
    // Without the yield the routine ends here, and the stack then removes its top entry, which by
    // now belongs to the new chain.
    if (yieldAfter) {
        co_yield nullptr;
        journal.Note(label + ".resumed");
    }
}

Routine Thrower(Journal& journal)
{
    journal.Note("thrower");
    throw std::runtime_error("boom");
    // Not reached, but its presence makes this a coroutine, so the exception passes through the
    // coroutine's promise instead of leaving a plain function call.
    co_return;
}

Routine ParentOfThrower(Journal& journal)
{
    journal.Note("parent");
    co_yield Thrower(journal);
    journal.Note("parent.after");
}

Routine Nested(Journal& journal)
{
    journal.Note("nested");
    co_yield nullptr;
    journal.Note("nested.resumed");
}

Routine StartsNested(Journal& journal)
{
    journal.Note("outer");
    // Nested runs up to its yield before this returns, and stays on the stack above the caller.
    BlackboxManager::StartBlackboxRoutine(Nested(journal));
    journal.Note("outer.back");
    co_yield nullptr;
    journal.Note("outer.resumed");
}

Routine ClearsItsOwnStack(Journal& journal)
{
    const std::string label = "clearer";
    // Removes the routine that is executing at this moment; the lines below still need its frame
    // and its label.
    BlackboxManager::ClearBlackboxRoutine();
    journal.Note(label + ".alive");
    co_yield nullptr;
    journal.Note(label + ".resumed");
}

// The trace prints this function as "BlackboxTests.Named", so renaming it or its namespace changes
// the expected texts below.
Routine Named()
{
    co_return;
}

// A routine whose last yield is the value the trace is asked to record.
class Yielded : public IRoutine {
public:
    // Lets a test choose what Current returns without running a coroutine; AddStackTrace is handed
    // this object and records the routine held in the value.
    explicit Yielded(YieldValue value) : value(std::move(value)) {}
    bool MoveNext() override { return false; }
    const YieldValue& Current() const override { return value; }

private:
    YieldValue value;
};

// The given name is printed before the function's own name, which tells apart entries made from
// the same coroutine.
std::shared_ptr<IRoutine> NamedRoutine(const std::string& name)
{
    auto routine = std::make_shared<Routine>(Named());
    routine->SetName(name);
    return routine;
}

// The class name is part of the expected trace line "TaskTraced.Execute", so it must be renamed
// together with that text.
class TaskTraced : public Tasks::Task {
public:
    using Task::Execute;
    Routine Execute() override { co_return; }
};

} // namespace

TEST(RoutineStack, AChildEndingWithoutYieldResumesItsParentInTheSameRunAndAPlainYieldCostsOneFrame)
{
    ManagerFixture fixture;
    Journal journal;
    BlackboxManager::StartBlackboxRoutine(ParentOfQuickChild(journal));
    // All three notes fall in frame 0: the child's end costs nothing, and the parent runs on to
    // its own plain yield.
    EXPECT_EQ(journal.Joined(), "parent@0 child@0 parent.after@0");
    fixture.Tick();
    EXPECT_EQ(journal.Joined(), "parent@0 child@0 parent.after@0 parent.end@1");
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
}

TEST(RoutineStack, EveryPlainValueWaitsExactlyOneFrame)
{
    struct Case {
        const char* name;
        Routine (*make)(Journal&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and their
    // coroutines don't depend on a lambda object staying alive.
    static const Case cases[] = {
        {"nothing", [](Journal& j) -> Routine { co_yield nullptr; j.Note("resumed"); }},
        {"integer", [](Journal& j) -> Routine { co_yield 5; j.Note("resumed"); }},
        {"number", [](Journal& j) -> Routine { co_yield 2.5; j.Note("resumed"); }},
        {"text", [](Journal& j) -> Routine { co_yield "text"; j.Note("resumed"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture fixture;
        Journal journal;
        BlackboxManager::StartBlackboxRoutine(c.make(journal));
        // The start already ran the body up to its yield; an empty journal shows that the value
        // did not let it through in the same frame.
        EXPECT_TRUE(journal.notes.empty());
        fixture.Tick();
        EXPECT_EQ(journal.Joined(), "resumed@1");
    }
}

TEST(RoutineStack, AWaitObjectIsTestedOncePerFrameAndTheRoutineGoesOnInTheFrameItLetsGo)
{
    ManagerFixture fixture;
    Journal journal;
    auto wait = std::make_shared<CountingWait>(2);
    struct Holder {
        // The wait is taken by value, so the coroutine frame shares ownership of it while the test
        // reads its counter.
        static Routine Run(Journal& journal, std::shared_ptr<CountingWait> wait)
        {
            co_yield wait;
            journal.Note("after");
        }
    };
    BlackboxManager::StartBlackboxRoutine(Holder::Run(journal, wait));
    // The first test happens during the start itself, in frame 0. With 2 holds, the tests in
    // frames 0 and 1 hold and the one in frame 2 lets go.
    EXPECT_EQ(wait->tests, 1);
    fixture.Tick();
    EXPECT_EQ(wait->tests, 2);
    EXPECT_TRUE(journal.notes.empty());
    fixture.Tick();
    EXPECT_EQ(wait->tests, 3);
    EXPECT_EQ(journal.Joined(), "after@2");
}

TEST(RoutineStack, TimelineWaitsCostNoFrameWhenEmptyAndHoldWhileAStepPlays)
{
    ManagerFixture fixture;
    Journal journal;
    BlackboxManager::StartBlackboxRoutine(NewChainWaitsOnTimeline(journal));
    EXPECT_EQ(journal.Joined(), "new@0 new.after@0");

    // Clearing the notes does not reset the frame counter; it is still 0 because no Tick has run
    // yet.
    journal.notes.clear();
    AppendFrameStep();
    BlackboxManager::StartBlackboxRoutine(NewChainWaitsOnTimeline(journal));
    fixture.Tick(); // the step's first frame
    EXPECT_EQ(journal.Joined(), "new@0");
    fixture.Tick(); // the step ends before the stack runs
    EXPECT_EQ(journal.Joined(), "new@0 new.after@2");
}

TEST(RoutineStack, TheLaneWaitCreatesItsLane)
{
    ManagerFixture fixture;
    struct Holder {
        static Routine Run()
        {
            co_yield std::make_shared<WaitUntilTimelineLayerEmpty>(static_cast<LAYER>(555));
        }
    };
    BlackboxManager::StartBlackboxRoutine(Holder::Run());
    // Looks at the last lane, so it relies on the new lane being placed at the end of the list.
    EXPECT_EQ(BlackboxManager::GetTimeline()->GetLayers().back()->GetLayerNumber(), static_cast<LAYER>(555));
    // A lane without steps counts as empty, so the wait lets go at once and the chain finishes
    // during the start.
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
}

TEST(RoutineStack, StartCleanTaskFromAnEndingRoutineRemovesTheTopOfTheNewStack)
{
    struct Case {
        const char* name;
        ScriptTask::Body body;
        // Without a step the timeline wait would pass by itself, and there would be no stopped
        // wait left to skip.
        bool stepOnTimeline;
        bool yieldAfter;
        // The notes expected right after the start, still in frame 0; the next field holds the
        // whole journal after two more frames. Equal texts mean nothing further ran.
        const char* atOnce;
        const char* afterTwoFrames;
    };
    static const Case cases[] = {
        // The wait the new chain stopped at is skipped: it goes on in this frame.
        {"wait skipped", NewChainWaitsOnTimeline, true, false, "caller@0 new@0 caller.back@0 new.after@0",
         "caller@0 new@0 caller.back@0 new.after@0"},
        // The routine that yielded a plain value is abandoned; its parent resumes now.
        {"plain abandoned", NewChainYieldsPlain, false, false, "caller@0 new@0 inner@0 caller.back@0 new.after@0",
         "caller@0 new@0 inner@0 caller.back@0 new.after@0"},
        // A chain that finished leaves nothing to remove.
        {"chain finished", NewChainFinishes, false, false, "caller@0 new@0 caller.back@0",
         "caller@0 new@0 caller.back@0"},
        // A caller that yields instead removes nothing and is never resumed.
        {"caller yields", NewChainWaitsOnTimeline, true, true, "caller@0 new@0 caller.back@0",
         "caller@0 new@0 caller.back@0 new.after@2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each case gives an empty stack and timeline and starts the frame
        // count at 0 again.
        ManagerFixture fixture;
        Journal journal;
        if (c.stepOnTimeline) {
            AppendFrameStep();
        }
        auto task = std::make_shared<ScriptTask>(journal, c.body);
        BlackboxManager::StartBlackboxRoutine(CleanCaller(journal, task, c.yieldAfter));
        EXPECT_EQ(journal.Joined(), c.atOnce);
        // The new task stays the current one even in the case where its chain has already
        // finished.
        EXPECT_EQ(BlackboxManager::GetCurrentTask(), task);
        fixture.Tick(2);
        EXPECT_EQ(journal.Joined(), c.afterTwoFrames);
        EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
    }
}

TEST(RoutineStack, AnErrorIsLoggedOnceWithTheTraceAndTheParentResumesNextFrame)
{
    ManagerFixture fixture;
    // After the manager: its log configuration switches the engine log; the capture resets it.
    LogCapture log;
    Journal journal;
    BlackboxManager::StartBlackboxRoutine(ParentOfThrower(journal));
    EXPECT_EQ(journal.Joined(), "parent@0 thrower@0");
    // An assertion that stops the test, because the next line reads the last log entry and must
    // not do so on an empty list.
    ASSERT_EQ(log.Count(LogType::Exception, {"boom"}), 1);
    EXPECT_THAT(log.entries.back().trace, ::testing::StartsWith("Begin log stacktrace\n"));
    // The stack is not cleared: the thrower and its parent are still on it.
    EXPECT_EQ(BlackboxManager::GetRoutine()->GetRoutines().size(), 2u);
    // One frame would do for the parent to resume; the extra ones show that the error is not
    // raised or logged again.
    fixture.Tick(3);
    EXPECT_EQ(journal.Joined(), "parent@0 thrower@0 parent.after@1");
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

TEST(RoutineStack, ARoutineStartedInsideARoutineRunsAtOnceOnTheSameStack)
{
    ManagerFixture fixture;
    Journal journal;
    BlackboxManager::StartBlackboxRoutine(StartsNested(journal));
    EXPECT_EQ(journal.Joined(), "outer@0 nested@0 outer.back@0");
    EXPECT_EQ(BlackboxManager::GetRoutine()->GetRoutines().size(), 2u);
    // The nested one is on top: it finishes before the outer one is resumed.
    fixture.Tick();
    // Both resume in frame 1: the nested routine's end costs no frame, just as with a yielded
    // child.
    EXPECT_EQ(journal.Joined(), "outer@0 nested@0 outer.back@0 nested.resumed@1 outer.resumed@1");
}

TEST(RoutineStack, EmptyingTheStackFromTheRunningRoutineKeepsItsFrameAlive)
{
    ManagerFixture fixture;
    Journal journal;
    BlackboxManager::StartBlackboxRoutine(ClearsItsOwnStack(journal));
    EXPECT_EQ(journal.Joined(), "clearer.alive@0");
    fixture.Tick(2);
    // Off the stack since the clear: never resumed, and freed without a leak.
    EXPECT_EQ(journal.Joined(), "clearer.alive@0");
    // A stack that never held a routine must accept an update and a destroy.
    BlackboxRoutine empty;
    empty.Update();
    empty.Destroy();
    EXPECT_TRUE(empty.GetRoutines().empty());
}

TEST(RoutineTrace, TheRingListsTheNewestFirstThenTheOlderOnesBelowTheLine)
{
    BlackboxRoutine stack;
    EXPECT_EQ(stack.Debug(), "Begin log stacktrace\n----\nEnd log stacktrace");
    for (int entry = 1; entry <= 3; ++entry) {
        // The holder dies at the end of each turn while Debug runs after the loop, so the recorded
        // entries have to outlast it.
        Yielded holder(YieldValue(NamedRoutine(std::string("e").append(std::to_string(entry)))));
        stack.AddStackTrace(&holder);
    }
    // While the ring has not wrapped, every entry stands above the line and nothing follows it.
    EXPECT_EQ(stack.Debug(), "Begin log stacktrace\ne3 BlackboxTests.Named\ne2 BlackboxTests.Named\n"
                             "e1 BlackboxTests.Named\n----\nEnd log stacktrace");

    BlackboxRoutine full;
    // One entry more than the ring's 200 slots: number 200 overwrites number 0 and leaves the
    // other 199 in place.
    for (int entry = 0; entry < 201; ++entry) {
        Yielded holder(YieldValue(NamedRoutine(std::to_string(entry))));
        full.AddStackTrace(&holder);
    }
    // Entry 200 went to slot 0; slot 1 still holds entry 1.
    std::string expected = "Begin log stacktrace\n200 BlackboxTests.Named\n----\n";
    // After the wrap only slot 0 is above the line; the rest follow from the last slot down, so
    // 199 to 1.
    for (int entry = 199; entry >= 1; --entry) {
        expected += std::to_string(entry) + " BlackboxTests.Named\n";
    }
    expected += "End log stacktrace";
    EXPECT_EQ(full.Debug(), expected);
}

TEST(RoutineTrace, TheDriverAndThePlumbingOfTheManagerAndTaskAreNotRecorded)
{
    BlackboxRoutine stack;
    auto task = std::make_shared<TaskTraced>();
    Yielded nothing{YieldValue()};
    Yielded driver(YieldValue(std::shared_ptr<IRoutine>(
        std::make_shared<Cindral::Dungeon::Blackbox::RoutineExecuteLast>(stack))));
    Yielded dispatch(YieldValue(std::shared_ptr<IRoutine>(std::make_shared<Routine>(BlackboxManager::Execute(task)))));
    // The qualified call picks the base class version, which wraps the task's own routine, instead
    // of the override.
    Yielded child(YieldValue(std::shared_ptr<IRoutine>(std::make_shared<Routine>(task->Task::Execute(task)))));
    // The list type is spelled out because a null pointer and pointers to Yielded would not deduce
    // to one common type.
    for (const IRoutine* skipped : std::initializer_list<const IRoutine*>{nullptr, &nothing, &driver, &dispatch, &child}) {
        stack.AddStackTrace(skipped);
    }
    EXPECT_EQ(stack.Debug(), "Begin log stacktrace\n----\nEnd log stacktrace");

    // The override is the task's own code, so unlike the wrappers above it is recorded.
    auto own = std::make_shared<Routine>(task->Execute());
    own->SetName("own");
    Yielded kept{YieldValue(std::shared_ptr<IRoutine>(own))};
    stack.AddStackTrace(&kept);
    EXPECT_EQ(stack.Debug(), "Begin log stacktrace\nown TaskTraced.Execute\n----\nEnd log stacktrace");
    EXPECT_STREQ(BlackboxManager::CLEAN_TASK_LABEL, "StartCleanTask");
}

TEST(RoutineStack, ANullRoutineIsIgnoredWithAWarning)
{
    ManagerFixture fixture;
    // After the manager: its log configuration switches the engine log; the capture resets it.
    LogCapture log;
    BlackboxManager::StartBlackboxRoutine(std::shared_ptr<IRoutine>());
    EXPECT_EQ(log.Count(LogType::Warning, {"null routine"}), 1);
    // Nothing was pushed, so later updates never meet an empty pointer on the stack.
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
}

} // namespace BlackboxTests
