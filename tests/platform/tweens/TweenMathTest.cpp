/*
 * Checks the pure calculations behind tweens without an application: easing curves, gradient
 * noise, damped following and the noise shaker. Results are compared with hand-worked or pinned
 * numbers and with properties such as range, smoothness and repeatability. Damping and shaking
 * keep state between calls, the velocity passed by reference and the shaker's own elapsed time, so
 * the order of steps matters there.
 */
#include "platform/tweens/Easing.h"
#include "platform/tweens/GradientNoise.h"
#include "platform/tweens/NoiseShaker.h"
#include "platform/tweens/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Brasswick::Engine;

namespace {

// A curve with its expected values at a quarter and at half of the way; OutQuad at 0.25, for
// example, is 1 - 0.75 * 0.75 = 0.4375.
struct EaseCase {
    Ease ease;
    const char* name;
    float at25;
    float at50;
};

// Values worked out by hand from the formulas (s = 1.70158 for back).
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641365f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0438488f, 0.5f},
};

TEST(EasingTest, EveryCurveMatchesItsFormulaAndLandsOnBothEnds)
{
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly because some formulas miss them: InExpo as 2^(10(t - 1))
        // gives about 0.001 at 0. A tween that ended there would stop beside its end value.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
        // Out of range and NaN clamp instead of extrapolating.
        EXPECT_EQ(Easing::Evaluate(c.ease, -2.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 3.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, std::nanf("")), 0.0f);
        ASSERT_TRUE(Easing::FromName(c.name).has_value());
        EXPECT_EQ(*Easing::FromName(c.name), c.ease);
    }
    // An unknown name gives an empty result instead of falling back to the default curve.
    EXPECT_FALSE(Easing::FromName("OutBounce").has_value());
}

TEST(EasingTest, DefaultEaseIsOutQuad)
{
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}

TEST(GradientNoiseTest, PinnedValuesStayInRangeAndVarySmoothly)
{
    // Lattice points are exactly 0.5; the pinned values guard the pattern against changes.
    EXPECT_FLOAT_EQ(GradientNoise::At(0.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(GradientNoise::At(17.0f, -4.0f), 0.5f);
    const float pinned[][3] = {
        {0.5f, 0.5f, 0.8017767f}, {1.25f, 3.75f, 0.3811274f}, {-7.3f, 2.1f, 0.3570494f}, {100.6f, -40.2f, 0.6091781f},
    };
    for (const auto& p : pinned) {
        EXPECT_NEAR(GradientNoise::At(p[0], p[1]), p[2], 1e-6f) << p[0] << ", " << p[1];
    }
    // Both start at the opposite end of the range, so the first sample replaces them.
    float low = 1.0f;
    float high = 0.0f;
    float previous = GradientNoise::At(0.0f, 0.3f);
    // Walks x from 0.01 to 39.99 in steps of 0.01, crossing many lattice cells, so a seam between
    // two cells would show up as a jump.
    for (int i = 1; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        const float v = GradientNoise::At(x, 0.3f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        EXPECT_LT(std::fabs(v - previous), 0.03f) << "jump at x = " << x;
        previous = v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // It really varies: a broken hash (constant gradients) would stay near one value.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // NaN yields the midpoint, which a caller that centres the noise on 0.5 sees as no offset.
    EXPECT_EQ(GradientNoise::At(std::nanf(""), 1.0f), 0.5f);
}

TEST(SmoothDampTest, SettlesWithoutOvershootAndCarriesVelocity)
{
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    // Thirty frames make one second, ten times the smoothing time. With w = 2 / 0.1 = 20 the exact
    // remainder is 10 * 21 * e^-20, far below the tolerance.
    for (int frame = 0; frame < 30; ++frame) {
        value = SmoothDamp::Step(value, 10.0f, velocity, 0.1f, 1.0f / 30.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Exact solution: one step of 0.1 s from rest at 10 below the target, w = 20:
    // x = -10 (1 + 2) e^-2, v = 400 * 0.1 * e^-2 * ... from the formula.
    velocity = 0.0f;
    const float stepped = SmoothDamp::Step(0.0f, 10.0f, velocity, 0.1f, 0.1f);
    EXPECT_NEAR(stepped, 10.0f - 30.0f * std::exp(-2.0f), 1e-4f);
    EXPECT_NEAR(velocity, 40.0f * std::exp(-2.0f) * 10.0f, 1e-3f);
    // Two half steps equal one whole step (the solution is exact, not an approximation).
    float v2 = 0.0f;
    const float half = SmoothDamp::Step(0.0f, 10.0f, v2, 0.1f, 0.05f);
    // The second half step must receive the velocity left by the first; from rest it would fall
    // short of the whole step.
    EXPECT_NEAR(SmoothDamp::Step(half, 10.0f, v2, 0.1f, 0.05f), stepped, 1e-4f);
    // Degenerate inputs.
    float v3 = 5.0f;
    // A smoothing time of zero jumps to the target and clears the velocity; a time step of zero,
    // below, leaves the value where it was.
    EXPECT_EQ(SmoothDamp::Step(1.0f, 4.0f, v3, 0.0f, 0.1f), 4.0f);
    EXPECT_EQ(v3, 0.0f);
    EXPECT_EQ(SmoothDamp::Step(1.0f, 4.0f, v3, 0.3f, 0.0f), 1.0f);
}

TEST(NoiseShakerTest, StaysWithinAmountRepeatsAfterResetAndDependsOnSeed)
{
    NoiseShaker shaker(2.0f, glm::vec3(1.0f, 0.5f, 0.0f), 3, 4.0f);
    std::vector<glm::vec3> first;
    for (int frame = 0; frame < 90; ++frame) {
        shaker.Advance(1.0f / 30.0f);
        const glm::vec3 offset = shaker.Offset();
        ASSERT_LE(std::fabs(offset.x), 1.0f);
        ASSERT_LE(std::fabs(offset.y), 0.5f);
        // An axis with amount 0 stays at exactly zero, so a shake can be kept in a plane.
        ASSERT_EQ(offset.z, 0.0f);
        first.push_back(offset);
    }
    EXPECT_NE(first[10].x, first[40].x);
    shaker.Reset();
    // Entry 10 was stored after eleven advances. One advance of 11/30 s gives the same offset, so
    // the result depends on the total time and not on how it was divided into frames.
    shaker.Advance(11.0f / 30.0f);
    EXPECT_NEAR(shaker.Offset().x, first[10].x, 1e-4f);
    EXPECT_NEAR(shaker.Offset().y, first[10].y, 1e-4f);
    // Differs from the first shaker in the last argument alone, the seed.
    NoiseShaker other(2.0f, glm::vec3(1.0f, 0.5f, 0.0f), 3, 9.0f);
    other.Advance(11.0f / 30.0f);
    EXPECT_NE(other.Offset(), first[10]);
}

} // namespace
