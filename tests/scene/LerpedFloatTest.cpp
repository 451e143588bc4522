#include "support/LogCapture.h"

#include "scene/LerpedFloat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cindral::Scene::LerpedFloat;
using Type = LerpedFloat::INTERPOLATION_TYPE;
using Brasswick::Engine::LogType;

// What is tested: each ease half-way through a 0 to 10 interpolation over 2 s.
TEST(LerpedFloatTest, EachEaseAtHalfTime)
{
    struct Case {
        Type type;
        float value;
    };
    const Case cases[] = {{Type::LINEAR, 5.0f},      {Type::EASE_IN, 2.9289322f},   {Type::EASE_OUT, 7.0710678f},
                          {Type::QUAD, 2.5f},        {Type::SMOOTH_STEP, 5.0f},    {Type::SMOOTHER_STEP, 5.0f},
                          {static_cast<Type>(9), 5.0f}};
    for (const Case& c : cases) {
        LerpedFloat lerp(0.0f, 10.0f, 2.0f, c.type);
        EXPECT_NEAR(lerp.UpdateCurrentValue(1.0f), c.value, 1e-4f) << static_cast<int>(c.type);
    }
}

// What is tested: a smooth-step run to its end and past it, then the restarts.
// Expected: 5 after 1 s, 10 from 2 s on with IsFinished; restart, invert and a new end from
// the current value behave as their names say.
TEST(LerpedFloatTest, ASmoothStepRunsToItsEndAndHoldsThere)
{
    LerpedFloat lerp(0.0f, 10.0f, 2.0f, Type::SMOOTH_STEP);
    EXPECT_FLOAT_EQ(lerp.UpdateCurrentValue(1.0f), 5.0f);
    EXPECT_FALSE(lerp.IsFinished());
    EXPECT_FLOAT_EQ(lerp.Completion(), 0.5f);
    EXPECT_FLOAT_EQ(lerp.UpdateCurrentValue(1.5f), 10.0f);
    EXPECT_TRUE(lerp.IsFinished());
    EXPECT_FLOAT_EQ(lerp.UpdateCurrentValue(3.0f), 10.0f);

    lerp.RestartLerp();
    EXPECT_FLOAT_EQ(lerp.CurrentValue(), 0.0f);
    lerp.InvertLerp();
    EXPECT_FLOAT_EQ(lerp.CurrentValue(), 10.0f);
    EXPECT_FLOAT_EQ(lerp.UpdateCurrentValue(2.0f), 0.0f);
    EXPECT_TRUE(lerp.StartNewLerpFromCurrentValue(4.0f));
    EXPECT_FLOAT_EQ(lerp.StartValue(), 0.0f);
    EXPECT_FLOAT_EQ(lerp.UpdateCurrentValue(2.0f), 4.0f);

    // From 1 down to 0: a start equal to the default end is still a valid pair.
    LerpedFloat down(1.0f, 0.0f, 1.0f, Type::LINEAR);
    EXPECT_FLOAT_EQ(down.StartValue(), 1.0f);
    EXPECT_FLOAT_EQ(down.UpdateCurrentValue(0.25f), 0.75f);
}

// What is tested: each refusal.
// Expected: its exact error line, and the field kept as it was.
TEST(LerpedFloatTest, RefusedValuesLogAndKeepTheField)
{
    LogCapture log;
    LerpedFloat lerp(0.0f, 10.0f, 2.0f, Type::LINEAR);
    struct Case {
        const char* text;
        void (*act)(LerpedFloat&);
        float (*read)(const LerpedFloat&);
        float kept;
    };
    const Case cases[] = {
        {"LerpedFloat : Tring to assing an interpolation start equal to the end value",
         [](LerpedFloat& l) { l.SetStartValue(10.0f); }, [](const LerpedFloat& l) { return l.StartValue(); }, 0.0f},
        {"LerpedFloat : Tring to assing an interpolation end value equal to the start value",
         [](LerpedFloat& l) { l.SetEndValue(0.0f); }, [](const LerpedFloat& l) { return l.EndValue(); }, 10.0f},
        {"LerpedFloat : Interpolation time must be positive", [](LerpedFloat& l) { l.SetLerpTime(0.0f); },
         [](const LerpedFloat& l) { return l.LerpTime(); }, 2.0f},
        {"LerpedFloat : Interpolation time must be positive", [](LerpedFloat& l) { l.SetLerpTime(-1.0f); },
         [](const LerpedFloat& l) { return l.LerpTime(); }, 2.0f},
    };
    for (const Case& c : cases) {
        const int before = log.Count(LogType::Error, {c.text});
        c.act(lerp);
        EXPECT_EQ(log.Count(LogType::Error, {c.text}), before + 1) << c.text;
        EXPECT_EQ(c.read(lerp), c.kept) << c.text;
    }

    lerp.UpdateCurrentValue(0.5f);
    const float current = lerp.CurrentValue();
    EXPECT_FALSE(lerp.StartNewLerpFromCurrentValue(current));
    EXPECT_EQ(log.Count(LogType::Error,
                        {"LerpedFloat : Tring to assing an interpolation end value equal to the current value"}),
              1);
    EXPECT_FLOAT_EQ(lerp.CurrentValue(), 10.0f) << "the running interpolation ends";
    EXPECT_TRUE(lerp.IsFinished());
}

} // namespace
