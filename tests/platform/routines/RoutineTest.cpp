/*
 * Advances coroutine-backed Routine objects by hand through MoveNext and Current, first singly,
 * then nested in MinimalStack. The first part pins how a yielded value is classified and what is
 * left after an error, a move or a destruction. Coroutine bodies take counters and flags by
 * reference, so a test sees from outside how far a body ran and whether its frame still exists.
 * Those locals must outlive the routine that refers to them. MinimalStack then shows that
 * MoveNext, Current and KeepWaiting are enough to run a nested chain, even when a body empties the
 * stack that runs it.
 */
#include "platform/routines/Routine.h"

#include "platform/core/Time.h"
#include "platform/routines/WaitForNextFrame.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitUntil.h"
#include "support/Journal.h"
#include "support/LiveCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Brasswick::Engine {
namespace {

using Testing::Journal;
using Testing::LiveCount;

// A hand-written enumerator: yields its countdown as plain values.
class Countdown : public IRoutine {
public:
    explicit Countdown(int from) : left(from) {}
    bool MoveNext() override
    {
        // The end state is stable: left stays 0, so further calls take this branch again, and
        // Current is reset to an empty value instead of keeping the last number.
        if (left == 0) {
            current = YieldValue();
            return false;
        }
        // The post-decrement yields the value before lowering it: Countdown(2) gives 2, then 1,
        // and the third call returns false.
        current = YieldValue(std::int64_t{left--});
        return true;
    }
    const YieldValue& Current() const override { return current; }

private:
    int left;
    YieldValue current;
};

// The co_return is what makes this a coroutine. Without it the function would be an ordinary one
// with no return value.
Routine Empty()
{
    co_return;
}

Routine EveryKind()
{
    co_yield Empty();
    co_yield WaitForSeconds(1.5f);
    co_yield std::shared_ptr<WaitObject>(std::make_shared<WaitForNextFrame>());
    // The static type says routine but the object is a wait, and the test expects Kind::Wait, so
    // the kind has to follow the object and not the pointer type.
    co_yield std::shared_ptr<IRoutine>(std::make_shared<WaitForNextFrame>());
    co_yield std::make_shared<Countdown>(2);
    // A typed pointer that holds nothing must read as Nothing, the same as the plain nullptr below
    // it.
    co_yield std::shared_ptr<Countdown>();
    co_yield nullptr;
    co_yield 5;
    co_yield "text";
    co_yield 2.5;
}

TEST(Routine, CurrentTellsEveryKindOfYieldApart)
{
    using Kind = YieldValue::Kind;
    struct Expected {
        Kind kind;
        const char* text;
    };
    // Rows pair with the co_yield lines of EveryKind by position, so a yield added there needs a
    // row at the same place here. The unnamed namespace is spelled in two ways: {anonymous} in a
    // coroutine's function name, (anonymous namespace) in the class name of a hand-written
    // enumerator.
    const Expected expected[] = {
        {Kind::Routine, "Brasswick::Engine::{anonymous}::Empty()"},
        {Kind::Wait, "Brasswick::Engine::WaitForSeconds"},
        {Kind::Wait, "Brasswick::Engine::WaitForNextFrame"},
        {Kind::Wait, "Brasswick::Engine::WaitForNextFrame"},  // a wait handed over as a routine
        {Kind::Routine, "Brasswick::Engine::(anonymous namespace)::Countdown"},
        {Kind::Nothing, "null"},  // a null routine pointer
        {Kind::Nothing, "null"},
        {Kind::Integer, "5"},
        {Kind::Text, "text"},
        {Kind::Number, "2.5"},
    };
    Routine routine = EveryKind();
    EXPECT_TRUE(routine.Current().IsNothing()) << "nothing runs before the first advance";
    for (const Expected& step : expected) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(routine.MoveNext());
        const YieldValue& value = routine.Current();
        EXPECT_EQ(value.GetKind(), step.kind);
        EXPECT_EQ(value.ToString(), step.text);
        // A wait is a routine as well: for Kind::Wait both IsRoutine and IsWait are true. Code
        // that must treat the two differently has to ask IsWait first, as MinimalStack does.
        const bool isEnumerator = step.kind == Kind::Routine || step.kind == Kind::Wait;
        EXPECT_EQ(value.IsRoutine(), isEnumerator);
        EXPECT_EQ(value.IsWait(), step.kind == Kind::Wait);
        EXPECT_EQ(value.IsPlain(), !isEnumerator);
        EXPECT_EQ(value.AsRoutine() != nullptr, isEnumerator);
        EXPECT_EQ(value.AsWait() != nullptr, step.kind == Kind::Wait);
    }
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext()) << "a finished routine stays finished";
    EXPECT_TRUE(routine.Current().IsNothing());
}

Routine Fails(int& live, int& resumed)
{
    // The guard is a local of the coroutine frame, so live drops back only when that frame's
    // locals are destroyed.
    LiveCount guard(live);
    co_yield nullptr;
    // Counts entries past the first yield. It must stay at 1 through the later advances, which
    // shows that a failed body is not resumed.
    ++resumed;
    throw std::runtime_error("boom");
}

TEST(Routine, AnErrorLeavesOneAdvanceThenTheRoutineIsFinished)
{
    int live = 0;
    int resumed = 0;
    Routine routine = Fails(live, resumed);
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(live, 1);
    EXPECT_THROW(routine.MoveNext(), std::runtime_error);
    EXPECT_EQ(live, 0) << "the frame is freed with the error";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(routine.MoveNext());
    }
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(routine.Current().IsNothing());
}

Routine Leaf(int& live)
{
    LiveCount guard(live);
    // Never ends by itself, so the count can fall only because the frame is destroyed from
    // outside.
    for (;;) {
        co_yield nullptr;
    }
}

Routine Middle(int& live)
{
    LiveCount guard(live);
    co_yield Leaf(live);
}

Routine Root(int& live)
{
    LiveCount guard(live);
    co_yield Middle(live);
}

// Runs a chain the way a routine stack does, holding the yielded children only through the
// parents' Current, and returns the deepest routine.
std::shared_ptr<IRoutine> Descend(Routine& root)
{
    // Overwriting this pointer on the way down does not free the level above, because its parent's
    // Current still holds it. It stays null if the root yields no routine.
    std::shared_ptr<IRoutine> deepest;
    IRoutine* routine = &root;
    while (routine->MoveNext() && routine->Current().IsRoutine()) {
        deepest = routine->Current().AsRoutine();
        routine = deepest.get();
    }
    return deepest;
}

TEST(Routine, DestroyingItMidwayFreesTheNestedChain)
{
    int live = 0;
    {
        Routine root = Root(live);
        // The returned pointer is dropped here, which leaves the chain owned by root alone. Root,
        // Middle and Leaf each hold one guard, hence 3.
        Descend(root);
        EXPECT_EQ(live, 3);
    }
    EXPECT_EQ(live, 0);

    // Moving hands the frame over; the moved-from routine is empty and finished.
    Routine first = Root(live);
    Descend(first);
    Routine second = std::move(first);
    EXPECT_FALSE(first.MoveNext());
    EXPECT_EQ(live, 3);
    // Assigning an empty routine destroys the frame held so far, and the nested children go with
    // it.
    second = Routine();
    EXPECT_EQ(live, 0);

    Routine neverStarted = Root(live);
    EXPECT_EQ(live, 0) << "the body starts on the first advance";
}

Routine DropsItself(std::shared_ptr<IRoutine>& holder, int& live, bool& ranOn)
{
    LiveCount guard(live);
    // The holder is still null when the coroutine is created and is filled afterwards. This works
    // because it is taken by reference and the body first runs on the advance.
    holder.reset();  // the only owner lets go while this body runs
    ranOn = true;
    // Suspending here is the point where the frame can go. The line after it must not run,
    // otherwise ranOn would end up false.
    co_yield nullptr;
    ranOn = false;
}

TEST(Routine, TheOwnerMayDropItDuringItsOwnAdvance)
{
    int live = 0;
    bool ranOn = false;
    std::shared_ptr<IRoutine> holder;
    holder = std::make_shared<Routine>(DropsItself(holder, live, ranOn));
    // The holder becomes null during the call, so the advance goes through a raw pointer. That
    // pointer must not be used after MoveNext returns, as the routine is gone by then.
    IRoutine* raw = holder.get();
    EXPECT_FALSE(raw->MoveNext());
    EXPECT_TRUE(ranOn) << "the body finished its step";
    EXPECT_EQ(live, 0) << "the frame is freed once the body suspends";
}

Routine Named()
{
    co_return;
}

TEST(Routine, DebugTextIsTheFunctionNameUnlessNamed)
{
    Routine routine = Named();
    EXPECT_EQ(routine.DebugText(), "Brasswick::Engine::{anonymous}::Named()");
    routine.SetName("Intro");
    EXPECT_EQ(routine.DebugText(), "Intro");
    // With neither a function nor a given name the text falls back to the type's own word.
    EXPECT_EQ(Routine().DebugText(), "Routine");
    // The function name stays reachable under a given name.
    EXPECT_STREQ(routine.FunctionName(), "Brasswick::Engine::Routine Brasswick::Engine::{anonymous}::Named()");
}

TEST(Routine, AnOwnerLivesAsLongAsTheRoutineThatHoldsIt)
{
    auto owner = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = owner;
    Routine routine = Named();
    // The pointer is moved in, so the routine is the sole owner and watch reports exactly when the
    // routine lets go.
    routine.SetOwner(std::move(owner));
    Routine moved = std::move(routine);
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(moved.MoveNext());
    // Running to the end does not release the owner. Only replacing the routine object does.
    EXPECT_FALSE(watch.expired());
    moved = Routine();
    EXPECT_TRUE(watch.expired());
}

// A routine stack written only against MoveNext, Current and KeepWaiting, as the task engine
// drives its own: a yielded routine is pushed and run at once, a wait is tested and never
// advanced, a finished routine is popped and its parent goes on in the same run.
class MinimalStack {
public:
    void Push(std::shared_ptr<IRoutine> routine) { routines.emplace_back(std::move(routine)); }
    void Clear() { routines.clear(); }
    bool Empty() const { return routines.empty(); }

    void Run()
    {
        while (!routines.empty()) {
            // A copy and not a reference: the advance may clear the vector, and this value then
            // keeps the running routine alive until the iteration ends.
            const YieldValue top = routines.back();  // held through the advance
            if (top.IsWait()) {
                if (top.WaitPtr()->KeepWaiting()) {
                    // The wait stays on top, so the next Run tests it again before its parent can
                    // continue.
                    return;
                }
                routines.pop_back();
                continue;
            }
            if (!top.AsRoutine()->MoveNext()) {
                // The routine may have emptied the stack during its own advance, and pop_back on
                // an empty vector is undefined behaviour.
                if (!routines.empty()) {
                    routines.pop_back();
                }
                continue;
            }
            const YieldValue& value = top.AsRoutine()->Current();
            // A plain value ends the run with the routine still on top, so it costs one frame.
            // Waits pass this test, are pushed below and are tested in the same run.
            if (!value.IsRoutine()) {
                return;
            }
            routines.push_back(value);
        }
    }

private:
    std::vector<YieldValue> routines;
};

Routine StackLeaf(Journal& journal, bool& ready)
{
    journal.Note("leaf");
    co_yield WaitForNextFrame();
    journal.Note("leaf after frame");
    co_yield WaitForSeconds(0.5f);
    journal.Note("leaf after seconds");
    co_yield WaitUntil([&] { return ready; });
    journal.Note("leaf done");
}

Routine StackMiddle(Journal& journal, bool& ready)
{
    co_yield StackLeaf(journal, ready);
    journal.Note("middle done");
}

Routine StackRoot(Journal& journal, bool& ready)
{
    co_yield Empty();  // ends without yielding: costs nothing
    co_yield StackMiddle(journal, ready);
    journal.Note("root done");
    co_yield nullptr;
    journal.Note("root after frame");
}

TEST(Routine, AStackDrivenOnlyThroughTheProtocolRunsANestedChain)
{
    // Time is static state shared between tests. It is reset here so that frames count from 0, and
    // again at the end.
    Time::Reset();
    Journal journal;
    bool ready = false;
    MinimalStack stack;
    stack.Push(std::make_shared<Routine>(StackRoot(journal, ready)));
    stack.Run();
    for (int frame = 1; frame <= 6; ++frame) {
        Time::BeginFrame(0.25f, 0.25 * frame);
        // Set before Run, so the leaf's last wait ends in frame 4. The steps of 0.25 s make the
        // 0.5 s wait begun in frame 1 end in frame 3, and root's null yield moves its last note to
        // frame 5. Frame 6 runs an empty stack.
        ready = frame == 4;
        stack.Run();
    }
    const std::vector<std::string> expected = {
        "leaf@0u",
        "leaf after frame@1u",
        "leaf after seconds@3u",
        "leaf done@4u",
        "middle done@4u",
        "root done@4u",
        "root after frame@5u",
    };
    EXPECT_EQ(journal.notes, expected);
    EXPECT_TRUE(stack.Empty());
    Time::Reset();
}

Routine EmptiesTheStack(MinimalStack& stack, int& live, bool& finished)
{
    LiveCount guard(live);
    // This removes the parent from the stack and with it the parent's Current. The copy held by
    // Run is then the last owner of this frame, and the write to finished still needs that frame.
    stack.Clear();  // drops every routine, this one included, while it runs
    finished = true;
    co_return;
}

Routine HoldsTheEmptier(MinimalStack& stack, int& live, bool& finished)
{
    LiveCount guard(live);
    co_yield EmptiesTheStack(stack, live, finished);
}

TEST(Routine, EmptyingTheStackFromInsideNeverFreesTheRunningFrame)
{
    int live = 0;
    bool finished = false;
    MinimalStack stack;
    stack.Push(std::make_shared<Routine>(HoldsTheEmptier(stack, live, finished)));
    stack.Run();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(live, 0);
}

} // namespace
} // namespace Brasswick::Engine
