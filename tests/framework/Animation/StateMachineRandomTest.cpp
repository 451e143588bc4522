#include "StateHookFixture.h"

#include "framework/sound/FmodRandomSoundObject.h"
#include "platform/tweens/TweenEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace AnimationTests {
namespace {

using RandomHookTest = StateHookFixture;

TEST_F(RandomHookTest, TheDrawWalksTheRunningTotalsOfTheWeights)
{
    Frames(1);
    // Weights 1, 0, 3: a draw over 0..3 (a raw value r gives r % 4); 0 takes the first
    // variant, 1 to 3 the third, and the second is never picked.
    const struct {
        std::uint32_t raw;
        int index;
    } cases[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 0}, {5, 2}, {7, 2}};
    for (const auto& c : cases) {
        picks.clear();
        random->value = c.raw;
        random->draws = 0;
        Enter("Idle");
        EXPECT_EQ(picks, std::vector<int>{c.index}) << c.raw;
        EXPECT_EQ(random->draws, 1) << c.raw;
        // Three variants spread over 0, 0.5, 1; this state sets the float at once.
        EXPECT_FLOAT_EQ(animator->GetFloat("IdleVariant"), c.index / 2.0f) << c.raw;
    }
}

TEST_F(RandomHookTest, ThePickTweensTheBlendAndANewPickKillsTheRunningTween)
{
    Frames(1);
    random->value = 2;
    Enter("Taunt");
    EXPECT_EQ(picks.back(), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("TauntVariant"), 0.0f) << "the float moves over 0.3 s";
    Frames(4);
    const float halfway = animator->GetFloat("TauntVariant");
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 2.0f / 3.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(animator->GetFloat("TauntVariant"), 2.0f / 3.0f) << "index 2 of four variants";

    // Re-entered mid-way with another pick: the first tween stops and only the new one runs.
    random->value = 0;
    Enter("Taunt");
    Frames(2);
    const std::size_t running = app.Tweens().ActiveCount();
    EXPECT_GE(running, 1u);
    random->value = 1;
    Enter("Taunt");
    Frames(1);
    EXPECT_EQ(app.Tweens().ActiveCount(), running);
    Frames(12);
    EXPECT_FLOAT_EQ(animator->GetFloat("TauntVariant"), 1.0f / 3.0f);
    EXPECT_EQ(app.Tweens().ActiveCount(), running - 1);
}

TEST_F(RandomHookTest, AForcedIndexTakesNoDrawWhateverTheWeights)
{
    StateMachineRandom::isRandom = false;
    StateMachineRandom::forceIndex = 3;
    animator->SetSpeed(10.0f);  // a loop every three frames
    Frames(10);
    ASSERT_GE(picks.size(), 3u);
    // Index 3 of three weights lies beyond the last variant.
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleVariant"), 1.5f);
    animator->SetSpeed(1.0f);
    Enter("Taunt");
    Frames(12);
    for (const int index : picks) EXPECT_EQ(index, 3);
    EXPECT_EQ(random->draws, 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("TauntVariant"), 1.0f) << "the last of four variants";
}

TEST_F(RandomHookTest, ALoopingStatePicksOnEntryAndAtTheStartOfEachLoop)
{
    std::vector<float> pickedAt;
    for (int frame = 0; frame < 100; ++frame) {
        const std::size_t before = picks.size();
        Frames(1);
        if (picks.size() > before) pickedAt.push_back(animator->NormalizedTime());
    }
    // Entry, then the frames in which the 1 s idle reaches 1, 2 and 3 loops.
    ASSERT_EQ(pickedAt.size(), 4u);
    EXPECT_LT(pickedAt[0], 0.1f);
    for (int loop = 1; loop < 4; ++loop) {
        EXPECT_GE(pickedAt[loop], static_cast<float>(loop)) << loop;
        EXPECT_LT(pickedAt[loop], loop + 1.5f / 30.0f) << "the first frame at or past it" << loop;
    }
}

TEST_F(RandomHookTest, APickPlaysItsVariantSoundAndADelayedSoundDrawsItsPathWhenItPlays)
{
    // Index 0: an inline sound without delay, at once and attached to the unit.
    Frames(1);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"event:/SFX/Units/M_Sfx_Idle_Breath"});
    Recorder().Clear();

    // Index 2: a random sound asset with a 0.2 s delay; only the weights draw now.
    auto stretch = content.Named<Brasswick::Sound::FmodRandomSoundObject>("SfxUnitIdleStretch");
    ASSERT_NE(stretch, nullptr);
    random->value = 3;
    random->draws = 0;
    Enter("Idle");
    EXPECT_EQ(random->draws, 1);
    Frames(4);
    EXPECT_TRUE(OneShots().empty());
    Frames(4);
    EXPECT_EQ(OneShots(), std::vector<std::string>{stretch->randomEvents[3 % 2]});
    EXPECT_EQ(random->draws, 2) << "the sound drew its path as it played";

    // Index 1 has a null entry, and index 3 lies beyond the list: no sound.
    StateMachineRandom::isRandom = false;
    for (const int index : {1, 3}) {
        StateMachineRandom::forceIndex = index;
        Enter("Idle");
        Frames(10);
        EXPECT_TRUE(OneShots().empty()) << index;
    }
}

TEST_F(RandomHookTest, ADelayedSoundOfADestroyedUnitIsDropped)
{
    random->value = 1;  // index 2, the delayed sound
    Frames(1);
    Engine::GameObject::Destroy(unit);
    Recorder().Clear();
    Frames(10);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(RandomHookTest, WithoutDrawableWeightsTheBlendStaysAtZeroAndNothingElseHappens)
{
    Frames(1);
    const struct {
        const char* state;
        const char* blend;
        int warnings;
    } cases[] = {
        {"Rest", "RestVariant", 0},        // no weights
        {"Pause", "RestVariant", 0},       // an empty list
        {"Stumble", "StumbleVariant", 1},  // all 0: a content mistake, told once
    };
    for (const auto& c : cases) {
        log.entries.clear();
        picks.clear();
        random->draws = 0;
        animator->SetFloat(c.blend, 0.7f);
        Enter(c.state);
        EXPECT_FLOAT_EQ(animator->GetFloat(c.blend), 0.0f) << c.state;
        // The pick time does not move on, so every frame keeps the float at 0.
        animator->SetFloat(c.blend, 0.7f);
        Frames(1);
        EXPECT_FLOAT_EQ(animator->GetFloat(c.blend), 0.0f) << c.state;
        Enter(c.state);
        Frames(40);
        EXPECT_TRUE(picks.empty()) << c.state;
        EXPECT_TRUE(OneShots().empty()) << c.state;
        EXPECT_EQ(random->draws, 0) << c.state;
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"StateMachineRandom", "weights"}), c.warnings) << c.state;
    }
}

TEST_F(RandomHookTest, NegativeWeightsCountAsZeroWithOneWarning)
{
    Frames(1);
    log.entries.clear();
    animator->SetSpeed(10.0f);
    for (const std::uint32_t raw : {3u, 4u, 5u}) {  // r = 0, 1, 2
        random->value = raw;
        picks.clear();
        Enter("Sway");  // weights -2, 3: a draw over 0..2, always the second variant
        Frames(4);
        ASSERT_FALSE(picks.empty());
        for (const int index : picks) EXPECT_EQ(index, 1) << raw;
        EXPECT_FLOAT_EQ(animator->GetFloat("SwayVariant"), 1.0f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"StateMachineRandom", "weights"}), 1);
}

} // namespace
} // namespace AnimationTests
