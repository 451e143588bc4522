/*
 * Drives the gauge that turns an integer awake value into alarm levels, checking the level steps,
 * the bounds on changes, the fill of the current step and the walk over levels. Each table row
 * builds a fresh gauge, puts it at a start value with SetAwakeValue and then reads or changes it,
 * so rows share no state.
 */
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

TEST(DungeonAwakeGaugeTest, AlarmLevelsStartEveryFivePointsAndStopAtSeven)
{
    // Five points make one level: 19 / 5 gives 3, 34 / 5 gives 6 and 35 / 5 gives 7. 90 would give
    // 18, but the last level holds, and -3 stays on the first.
    const struct {
        int value;
        AWAKE_LEVEL level;
    } cases[] = {
        {-3, AWAKE_LEVEL::LEVEL_0}, {0, AWAKE_LEVEL::LEVEL_0},  {4, AWAKE_LEVEL::LEVEL_0},
        {5, AWAKE_LEVEL::LEVEL_1},  {19, AWAKE_LEVEL::LEVEL_3}, {34, AWAKE_LEVEL::LEVEL_6},
        {35, AWAKE_LEVEL::LEVEL_7}, {90, AWAKE_LEVEL::LEVEL_7},
    };
    for (const auto& c : cases) {
        DungeonAwakeGauge gauge;
        gauge.SetAwakeValue(c.value);
        EXPECT_EQ(gauge.GetCurrentAlarmLevel(), c.level) << c.value;
    }
    EXPECT_EQ(DungeonAwakeGauge::GetAwakeValue(AWAKE_LEVEL::LEVEL_7), 35);
    // A level past the last has threshold 0, not 40, so a fresh gauge already counts as having
    // reached it.
    EXPECT_EQ(DungeonAwakeGauge::GetAwakeValue(static_cast<AWAKE_LEVEL>(8)), 0) << "no such level";
    EXPECT_TRUE(DungeonAwakeGauge().HasReachedLevel(static_cast<AWAKE_LEVEL>(8)));
}

TEST(DungeonAwakeGaugeTest, ChangesStayWithinTheGauge)
{
    // Adding the largest int to 35 before comparing would overflow, so the cap has to hold without
    // forming that sum.
    const struct {
        int start;
        int increase;
        int decrease;
        int expected;
    } cases[] = {
        {30, 10, 0, 35},  // capped at the maximum
        {4, 0, 10, 0},    // never below 0
        {12, 0, -3, 12},  // a negative decrease changes nothing
        {2, -5, 0, 0},    // a negative increase is bounded too
        {35, std::numeric_limits<int>::max(), 0, 35},
        {1, 0, std::numeric_limits<int>::max(), 0},
    };
    for (const auto& c : cases) {
        DungeonAwakeGauge gauge;
        gauge.SetAwakeValue(c.start);
        // Zero skips the call, so each row exercises one direction.
        if (c.increase != 0) gauge.IncreaseAwakeValue(c.increase);
        if (c.decrease != 0) gauge.DecreaseAwakeValue(c.decrease);
        EXPECT_EQ(gauge.GetAwakeValue(), c.expected) << c.start << " +" << c.increase << " -" << c.decrease;
    }
}

TEST(DungeonAwakeGaugeTest, NormalizedValueIsTheFillingOfTheCurrentStep)
{
    // 35 is the start of a step, so nothing of it is filled; 7 is two points into a step of five,
    // 2 / 5 = 0.4.
    DungeonAwakeGauge gauge;
    gauge.SetAwakeValue(35);
    EXPECT_FLOAT_EQ(gauge.GetNormalizedAwakeValue(), 0.0f);
    gauge.SetAwakeValue(7);
    EXPECT_NEAR(gauge.GetNormalizedAwakeValue(), 0.4f, 1e-6f);
}

// The walk reads the level again at each step: raising the gauge mid-walk extends it, and a
// value below zero still yields the first level.
TEST(DungeonAwakeGaugeTest, AlarmLevelsToCurrentFollowTheGaugeDuringTheWalk)
{
    using L = AWAKE_LEVEL;
    const struct {
        const char* what;
        int start;
        int raiseTo;  // set when LEVEL_1 is yielded; -100 for never
        std::vector<L> expected;
    } cases[] = {
        {"at 12", 12, -100, {L::LEVEL_0, L::LEVEL_1, L::LEVEL_2}},
        {"raised to 20 during the walk", 12, 20, {L::LEVEL_0, L::LEVEL_1, L::LEVEL_2, L::LEVEL_3, L::LEVEL_4}},
        {"lowered to 0 during the walk", 12, 0, {L::LEVEL_0, L::LEVEL_1}},
        {"below zero", -3, -100, {L::LEVEL_0}},
        {"above the maximum", 90, -100, {L::LEVEL_0, L::LEVEL_1, L::LEVEL_2, L::LEVEL_3, L::LEVEL_4, L::LEVEL_5, L::LEVEL_6, L::LEVEL_7}},
    };
    for (const auto& c : cases) {
        DungeonAwakeGauge gauge;
        gauge.SetAwakeValue(c.start);
        std::vector<L> walked;
        for (L level : gauge.GetAlarmLevelsToCurrent()) {
            walked.push_back(level);
            // Moving the gauge inside the loop shows the range is not fixed beforehand. Lowering
            // to 0 cannot take back LEVEL_1, already handed out, but stops LEVEL_2.
            if (level == L::LEVEL_1 && c.raiseTo != -100) gauge.SetAwakeValue(c.raiseTo);
        }
        EXPECT_EQ(walked, c.expected) << c.what;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
