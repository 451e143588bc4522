#include "platform/routines/FrameBudgetRoutine.h"

#include "platform/core/Application.h"
#include "platform/core/FrameClock.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brasswick::Engine {
namespace {

// Held while `hold` is set; counts the tests it was put to.
class Gate : public WaitObject {
public:
    bool KeepWaiting() override
    {
        ++tested;
        return hold;
    }
    bool hold = true;
    int tested = 0;
};

Routine Step(std::vector<std::string>& log, std::string name)
{
    log.push_back(name + " 1");
    co_yield nullptr;
    log.push_back(name + " 2");
}

// Two steps, each taking a frame in between, a wait on the gate, then a plain value.
Routine Work(std::vector<std::string>& log, std::shared_ptr<Gate> gate)
{
    co_yield Step(log, "a");
    co_yield Step(log, "b");
    co_yield std::shared_ptr<WaitObject>(gate);
    log.push_back("after the gate");
    co_yield 5;
    log.push_back("end");
}

constexpr double kAmple = std::numeric_limits<double>::infinity();

// What: how the budget folds the frames a routine waits for into one advance.
// Actions: the same work under an ample budget and under none, advanced until it ends, the
//          gate opened once it is met.
// Expected: an ample budget runs every plain yield in one advance and stops only at the wait,
//           handed up as such; no budget stops at every plain yield, as the routine alone does.
TEST(FrameBudgetRoutine, FoldsPlainYieldsWithinTheBudgetAndHandsWaitsUp)
{
    struct Row {
        double budget;
        std::vector<std::vector<std::string>> advances;
    };
    const std::vector<Row> rows{
        {kAmple, {{"a 1", "a 2", "b 1", "b 2"}, {"after the gate", "end"}}},
        {0.0, {{"a 1"}, {"a 2", "b 1"}, {"b 2"}, {"after the gate"}, {"end"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.budget);
        std::vector<std::string> log;
        auto gate = std::make_shared<Gate>();
        FrameBudgetRoutine routine(Work(log, gate), row.budget);
        std::vector<std::vector<std::string>> advances;
        bool waited = false;
        while (routine.MoveNext()) {
            advances.push_back(log);
            log.clear();
            if (routine.Current().IsWait()) {
                EXPECT_EQ(routine.Current().WaitPtr(), gate.get());
                EXPECT_EQ(gate->tested, 0) << "the stack above tests the wait, not the budget";
                waited = true;
                gate->hold = false;
            } else {
                EXPECT_TRUE(routine.Current().IsNothing());
            }
        }
        advances.push_back(log);
        EXPECT_TRUE(waited);
        EXPECT_EQ(advances, row.advances);
        EXPECT_TRUE(routine.Current().IsNothing());
        EXPECT_FALSE(routine.MoveNext()) << "finished stays finished";
    }
}

// Headless the budget is read on the virtual clock, which stands still within a frame: the
// slightest budget folds every plain yield, so the work runs the same on any machine; a run
// that asks for real time gets the windowed reading back.
TEST(FrameBudgetRoutine, HeadlessTheVirtualClockStandsStillWithinTheAdvance)
{
    Application app(std::filesystem::temp_directory_path());
    const auto advances = [] {
        std::vector<std::string> log;
        auto open = std::make_shared<Gate>();
        open->hold = false;
        FrameBudgetRoutine routine(Work(log, open), 1e-12);
        int count = 0;
        while (routine.MoveNext()) ++count;
        return count;
    };
    EXPECT_EQ(advances(), 1) << "only the wait stops it";
    FrameClock::SetRealTimeWhenHeadless(true);
    EXPECT_EQ(advances(), 4) << "in real time the budget is spent at every plain yield";
    FrameClock::SetRealTimeWhenHeadless(false);
}

Routine Throws()
{
    co_yield nullptr;
    throw std::runtime_error("broken step");
}

Routine Outer()
{
    co_yield Throws();
}

TEST(FrameBudgetRoutine, AnErrorInANestedRoutineLeavesTheAdvance)
{
    FrameBudgetRoutine routine(Outer(), kAmple);
    EXPECT_THROW(routine.MoveNext(), std::runtime_error);
}

} // namespace
} // namespace Brasswick::Engine
