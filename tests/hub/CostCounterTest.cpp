// The cost counter on its shipped template: counting to a new value at its speed, one sound per
// step, red when the price cannot be paid, and going on from the number shown.

#include "hub/HubWidgetsFixture.h"

#include "hub/UIStarholdCostHandler.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace SaveTests {
namespace {

using Brasswick::Engine::Color;
using Cindral::Hub::UIStarholdCostHandler;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kTick = "event:/UI/UI_HUB/M_UI_Cost_Tick";

class CostCounterTest : public HubWidgetsTest {
protected:
    // ASSERT macros cannot be used in a constructor, so each test checks the pointer itself before
    // using it.
    CostCounterTest() { counter = Make<UIStarholdCostHandler>("UI/Hub/CostCounter"); }

    // Frames until the label shows the cost; the game time it took.
    double CountToEnd(int cost)
    {
        const double start = Brasswick::Engine::Time::TimeSinceStartup();
        // The cap of 200 frames makes a count that never arrives fail at the check below instead
        // of hanging the run.
        for (int frame = 0; frame < 200 && Shown() != std::to_string(cost); ++frame) Frames(1);
        EXPECT_EQ(Shown(), std::to_string(cost));
        return Brasswick::Engine::Time::TimeSinceStartup() - start;
    }
    std::string Shown() const { return counter->TxtCost()->Text(); }

    UIStarholdCostHandler* counter = nullptr;
};

// The speed is the distance to count with a floor of 50 a second: 120 steps run at 120 and take 1
// s, while 10 steps run at 50 and take 0.2 s.
TEST_F(CostCounterTest, ACountRunsAtLeastFiftyStepsASecondAndLastsAboutASecondAtMost)
{
    ASSERT_NE(counter, nullptr);
    const struct {
        int cost;
        float speed;
        double seconds;
    } cases[] = {
        {120, 120.0f, 1.0},
        {10, 50.0f, 0.2},
        {-20, 50.0f, 0.4},  // down as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // The flags after the cost are, in order: check the price against the currency, count
        // instead of jumping, restart from 0, play sounds.
        counter->Initialize(c.cost, false, true, true, false, "");
        EXPECT_FLOAT_EQ(counter->speed, c.speed);
        Frames(1);
        const int first = std::stoi(Shown());
        EXPECT_NE(first, 0) << "from 0 after a reset, a few steps a frame";
        EXPECT_LE(std::abs(first), 5);
        const double took = CountToEnd(c.cost);
        // The first frame ran before the timing began, so the measured time falls slightly short;
        // the tolerance covers it.
        EXPECT_NEAR(took, c.seconds, 0.1);
        Frames(3);
        EXPECT_EQ(counter->currentCost, c.cost) << "it stops at the cost";
        EXPECT_FALSE(counter->tween);
    }
}

TEST_F(CostCounterTest, WithSoundEachStepPlaysOnce)
{
    ASSERT_NE(counter, nullptr);
    // Empties the recorded sounds so that only this count's ticks are compared.
    TakeSounds();
    counter->Initialize(10, false, true, true, true, kTick);
    CountToEnd(10);
    // Extra frames after the arrival would reveal a tick played too many.
    Frames(5);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(10, kTick));

    counter->Initialize(20, false, true, true, false, kTick);
    CountToEnd(20);
    EXPECT_TRUE(TakeSounds().empty()) << "sound off";
}

// Owning exactly the price is enough: 250 of 250 keeps the label's own colour.
TEST_F(CostCounterTest, ThePriceTurnsRedWhenNegativeOrAboveTheCurrencyOwned)
{
    ASSERT_NE(counter, nullptr);
    const Color own = counter->color;
    ASSERT_NE(own, kRed);
    StarholdConfig::ResourceDataOwned(250);
    const struct {
        int cost;
        bool evaluate;
        Color expected;
    } cases[] = {
        {300, true, kRed}, {250, true, own}, {0, true, own}, {-5, true, kRed}, {300, false, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // The label outlives each case, so the red left by -5 must not leak into the unevaluated
        // 300 that follows.
        counter->TxtCost()->SetColor(own);
        counter->Initialize(c.cost, c.evaluate, false, false, false, "");
        EXPECT_EQ(Shown(), std::to_string(c.cost)) << "shown at once without a count";
        EXPECT_EQ(counter->TxtCost()->GetColor(), c.expected);
    }
    // Red turns back to its own colour once affordable.
    counter->Initialize(300, true, false, false, false, "");
    StarholdConfig::ResourceDataOwned(400);
    // Evaluate alone rechecks the cost already set, 300 against 400 owned.
    counter->Evaluate();
    EXPECT_EQ(counter->TxtCost()->GetColor(), own);
}

TEST_F(CostCounterTest, WithoutResetACountGoesOnFromTheNumberShown)
{
    ASSERT_NE(counter, nullptr);
    counter->Initialize(50, false, false, false, false, "");
    counter->Initialize(60, false, true, false, false, "");
    // The distance of 10 sets the speed, not the cost of 60, so the floor of 50 applies.
    EXPECT_FLOAT_EQ(counter->speed, 50.0f);
    Frames(1);
    const int first = std::stoi(Shown());
    EXPECT_GT(first, 50);
    EXPECT_LT(first, 60);
    CountToEnd(60);

    counter->Initialize(40, false, true, false, false, "");
    Frames(1);
    EXPECT_LT(std::stoi(Shown()), 60);
    // A restart from 0 would show a number below 40 here.
    EXPECT_GT(std::stoi(Shown()), 40) << "down from 60, not from 0";
}

} // namespace
} // namespace SaveTests
