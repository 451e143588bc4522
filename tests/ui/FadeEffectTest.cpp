#include "ui/PanelSceneFixture.h"

#include "platform/routines/Routine.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Graphic.h"
#include "ui/UIFadeEffect.h"

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::Graphic;

// The time-passing fade (a day image and a night label, transparent, 0.5 s) once started.
class FadeEffectTest : public Testing::PanelSceneTest {
protected:
    FadeEffectTest()
    {
        Frames(1);
        fade = Get<UIFadeEffect>("Canvas/TimePassing");
        day = Get<Graphic>("Canvas/TimePassing/Day");
        night = Get<Graphic>("Canvas/TimePassing/Night");
        if (fade) {
            fade->onFadeInEnd.AddListener([this] { ++inEnds; });
            fade->onFadeOutEnd.AddListener([this] { ++outEnds; });
        }
    }

    UIFadeEffect* fade = nullptr;
    Graphic* day = nullptr;
    Graphic* night = nullptr;
    int inEnds = 0;
    int outEnds = 0;
};

// What is tested: a fade in then out of two targets, with their end events and callbacks.
// Actions: fade in with a callback, watch it over 0.5 s; fade out with another; then InitFade.
// Expected end state: each target reaches its alpha on time, colours kept; the end event and
// the callback run once per target; InitFade clears the alpha at once.
TEST_F(FadeEffectTest, EachTargetFadesOverTheDurationAndEndsOnce)
{
    ASSERT_TRUE(fade && day && night);
    const auto dayColor = day->GetColor();
    int callbacks = 0;
    fade->FadeIn([&callbacks] { ++callbacks; });
    Frames(8);
    EXPECT_GT(day->Alpha(), 0.0f);
    EXPECT_LT(day->Alpha(), 1.0f);
    EXPECT_EQ(callbacks, 0);
    Frames(8);
    EXPECT_FLOAT_EQ(day->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(night->Alpha(), 1.0f);
    EXPECT_EQ(inEnds, 2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FLOAT_EQ(day->GetColor().r, dayColor.r);

    int outCallbacks = 0;
    fade->FadeOut([&outCallbacks] { ++outCallbacks; });
    Frames(16);
    EXPECT_FLOAT_EQ(day->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(night->Alpha(), 0.0f);
    EXPECT_EQ(outEnds, 2);
    EXPECT_EQ(outCallbacks, 2);
    EXPECT_EQ(inEnds, 2);

    fade->FadeIn();
    Frames(16);
    fade->InitFade();
    EXPECT_FLOAT_EQ(day->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(night->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(day->GetColor().g, dayColor.g);
}

// What is tested: the waiting routine ends with the first target to finish.
// Actions: start the fade-in routine, stop the night label's tween, step the routine each frame.
// Expected end state: it ends once the day image is in, though the night label never is.
TEST_F(FadeEffectTest, TheRoutineEndsWithTheFirstTarget)
{
    ASSERT_TRUE(fade && day && night);
    Brasswick::Engine::Routine routine = fade->CoroutineFadeIn();
    EXPECT_TRUE(routine.MoveNext());
    Brasswick::Engine::Tweens::KillByTarget(night);
    int frames = 0;
    while (routine.MoveNext() && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_FLOAT_EQ(day->Alpha(), 1.0f);
    EXPECT_LT(night->Alpha(), 1.0f);
    EXPECT_EQ(inEnds, 1);
}

// What is tested: a fade with no target completes instead of waiting for ever.
// Actions: fade in with a callback; run the fade-out routine.
// Expected end state: the callback and the end event once each, at once; the routine's first
// step ends it.
TEST_F(FadeEffectTest, WithNoTargetAFadeCompletesAtOnceAndOnce)
{
    auto* empty = Get<UIFadeEffect>("Canvas/NoTargets");
    ASSERT_NE(empty, nullptr);
    int ends = 0;
    int callbacks = 0;
    empty->onFadeInEnd.AddListener([&ends] { ++ends; });
    empty->FadeIn([&callbacks] { ++callbacks; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(callbacks, 1);
    Frames(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(callbacks, 1);

    int outEnds = 0;
    empty->onFadeOutEnd.AddListener([&outEnds] { ++outEnds; });
    Brasswick::Engine::Routine routine = empty->CoroutineFadeOut();
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(outEnds, 1);
}

TEST_F(FadeEffectTest, FadeOnAwakeRunsTheFadeOfItsType)
{
    auto* flash = Get<Graphic>("Canvas/WarpFlash/Flash");
    auto* glow = Get<Graphic>("Canvas/WarpGlow/Glow");
    ASSERT_TRUE(flash && glow);
    Frames(9);
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.0f) << "OUT";
    EXPECT_FLOAT_EQ(glow->Alpha(), 1.0f) << "IN";
}

} // namespace
} // namespace Cindral::Dungeon::UI
