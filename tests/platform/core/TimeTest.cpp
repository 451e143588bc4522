#include "platform/core/Time.h"

#include <gtest/gtest.h>

using Brasswick::Engine::Time;

TEST(Time, ScaledAndUnscaledClocksAdvanceApart)
{
    Time::Reset();
    Time::BeginFrame(0.25f, 0.25);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.25f, 0.5);
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(0.25f, 0.75);

    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStartup(), 0.75);  // 0.25 + 0 + 0.5
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);
    EXPECT_EQ(Time::FrameCount(), 3);
    Time::Reset();
}

TEST(Time, RejectsNegativeOrNonFiniteInput)
{
    Time::Reset();
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
    Time::BeginFrame(-0.5f, 0.0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Time::Reset();
}
