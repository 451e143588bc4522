#include "platform/core/IRandomSource.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

using Brasswick::Engine::IRandomSource;
using Brasswick::Engine::Random;
using Brasswick::Engine::RandomState;

namespace {

// Hands out the given raw values in order and counts what was taken.
class ScriptedSource : public IRandomSource {
public:
    explicit ScriptedSource(std::vector<std::uint32_t> values) : values(values.begin(), values.end()) {}
    std::uint32_t NextUInt32() override
    {
        ++draws;
        if (values.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0xFFFFFFFFu;  // never rejected, so a faulty loop still ends
        }
        const std::uint32_t value = values.front();
        values.pop_front();
        return value;
    }
    std::deque<std::uint32_t> values;
    int draws = 0;
};

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ResetSource(); }

    std::shared_ptr<ScriptedSource> Script(std::vector<std::uint32_t> values)
    {
        auto source = std::make_shared<ScriptedSource>(std::move(values));
        Random::SetSource(source);
        return source;
    }
};

// Values worked out independently from the published xoshiro128** and splitmix64 definitions.
// splitmix64 from 0 gives 0xE220A8397B1DCDAF then 0x6E789E6AA1B965F4, its well-known first outputs.
TEST_F(RandomTest, SeedGivesTheSameSequenceEverywhere)
{
    Random::InitState(0);
    EXPECT_EQ(Random::GetState(), (RandomState{{0x7B1DCDAFu, 0xE220A839u, 0xA1B965F4u, 0x6E789E6Au}}));
    const std::vector<std::uint32_t> seed0 = {3737715805u, 2584255861u, 2876756834u, 3286328325u, 1553311962u};
    for (const std::uint32_t expected : seed0) {
        EXPECT_EQ(Random::NextUInt32(), expected);
    }

    Random::InitState(42);
    const std::vector<std::uint32_t> seed42 = {1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u};
    for (const std::uint32_t expected : seed42) {
        EXPECT_EQ(Random::NextUInt32(), expected);
    }

    Random::InitState(42);
    const std::vector<int> digits = {4, 8, 5, 0, 3, 2};
    for (const int expected : digits) {
        EXPECT_EQ(Random::Range(0, 10), expected);
    }

    Random::InitState(42);
    EXPECT_EQ(Random::Value(), 0.4137016832828522f);
    EXPECT_EQ(Random::Value(), 0.9697872996330261f);
    EXPECT_EQ(Random::Value(), 0.003983974922448397f);
}

TEST_F(RandomTest, SavedStateResumesTheSequence)
{
    Random::InitState(7);
    Random::Range(0, 100);
    const RandomState saved = Random::GetState();
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(Random::NextUInt32());
    }

    Random::InitState(99);
    Random::SetState(saved);
    for (const std::uint32_t expected : first) {
        EXPECT_EQ(Random::NextUInt32(), expected);
    }

    // The all-zero state would repeat zeros forever; it stands for seed 0 instead.
    Random::SetState(RandomState{});
    Random::InitState(0);
    const RandomState seedZero = Random::GetState();
    Random::SetState(RandomState{});
    EXPECT_EQ(Random::GetState(), seedZero);
}

TEST_F(RandomTest, IntegerRangeIsUnbiasedAndExcludesMax)
{
    struct Case {
        int min;
        int max;
        std::vector<std::uint32_t> raws;
        int expected;
        int draws;
    };
    const Case cases[] = {
        {0, 10, {10u}, 0, 1},
        {0, 10, {0xFFFFFFFFu}, 5, 1},
        // 2^32 % 10 = 6: raws below 6 would favour 0..5, so they are drawn again.
        {0, 10, {0u, 5u, 7u}, 7, 3},
        {0, 10, {6u}, 6, 1},
        {-3, -1, {1u}, -2, 1},
        {3, 4, {12345u}, 3, 1},
        // The full int span: 2^32 % (2^32 - 1) = 1 rejects only 0; the top is max - 1.
        {INT_MIN, INT_MAX, {0u, 1u}, INT_MIN + 1, 2},
        {INT_MIN, INT_MAX, {0xFFFFFFFEu}, INT_MAX - 1, 1},
        // max <= min: min, without a draw.
        {5, 5, {}, 5, 0},
        {5, -3, {}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        const auto source = Script(c.raws);
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
        EXPECT_EQ(source->draws, c.draws);
    }
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds)
{
    struct Case {
        float min;
        float max;
        std::uint32_t raw;
        float expected;
    };
    const Case cases[] = {
        {0.1f, 0.3f, 0u, 0.1f},
        // Exactly max at the top step, though 0.1f + (0.3f - 0.1f) would round elsewhere.
        {0.1f, 0.3f, 0xFFFFFFFFu, 0.3f},
        {0.1f, 0.3f, 0xFFFFFF00u, 0.3f},
        {-1.0f, 1.0f, 0x80000000u, 1.0f / 16777215.0f},
        // Only the top 24 bits count.
        {-1.0f, 1.0f, 0x000000FFu, -1.0f},
        {1.0f, -1.0f, 0u, 1.0f},
        {1.0f, -1.0f, 0xFFFFFFFFu, -1.0f},
        {2.5f, 2.5f, 0xFFFFFFFFu, 2.5f},
        {0.0f, 100.0f, 0x80000000u, 50.0f * 16777216.0f / 16777215.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ") raw " << c.raw);
        const auto source = Script({c.raw});
        EXPECT_FLOAT_EQ(Random::Range(c.min, c.max), c.expected);
        EXPECT_EQ(source->draws, 1);
    }

    const auto source = Script({0xFFFFFFFFu});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);  // exact, not merely close
}

TEST_F(RandomTest, ValueCoversZeroToOneInclusive)
{
    Script({0u, 0xFFFFFFFFu, 0x000000FFu, 0x80000000u});
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 8388608.0f / 16777215.0f);
}

TEST_F(RandomTest, DrawsStayInsideTheirBounds)
{
    Random::InitState(2024);
    bool seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        const int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen[n + 2] = true;
        const float f = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.25f);
    }
    for (const bool hit : seen) {
        EXPECT_TRUE(hit);
    }
}

TEST_F(RandomTest, ReplacedSourcePinsDrawsAndResetRestoresTheGenerator)
{
    Random::InitState(42);
    const auto source = Script({3u, 0xFFFFFFFFu, 0u});
    EXPECT_EQ(Random::Range(0, 4), 3);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(10.0f, 20.0f), 10.0f);
    EXPECT_EQ(source->draws, 3);
    EXPECT_TRUE(source->values.empty());

    // The built-in generator was not advanced meanwhile.
    Random::ResetSource();
    EXPECT_EQ(Random::NextUInt32(), 1776835114u);

    Random::SetSource(nullptr);
    EXPECT_EQ(Random::NextUInt32(), 4165204688u);
}

// A million-draw check would be slow; 20000 seeded points show a clumped or clipped spread
// well enough: the inner half-radius ball holds 1/8 of the volume, the outer shell the rest.
TEST_F(RandomTest, PointsInsideTheUnitSphereFillItEvenly)
{
    Random::InitState(7);
    constexpr int kCount = 20000;
    int inner = 0;
    glm::vec3 sum(0.0f);
    for (int i = 0; i < kCount; ++i) {
        const glm::vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(glm::dot(p, p), 1.0f);
        inner += glm::dot(p, p) <= 0.25f ? 1 : 0;
        sum += p;
    }
    EXPECT_NEAR(static_cast<float>(inner) / kCount, 0.125f, 0.01f);
    EXPECT_NEAR(glm::length(sum / static_cast<float>(kCount)), 0.0f, 0.02f);

    // A corner is refused and drawn again: six draws for one point.
    const auto source = Script({0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x80000000u, 0x80000000u, 0x80000000u});
    const glm::vec3 p = Random::InsideUnitSphere();
    EXPECT_EQ(source->draws, 6);
    EXPECT_NEAR(glm::length(p), 0.0f, 1e-4f);
}

TEST_F(RandomTest, RandomRotationsAreUnitAndPointEveryWay)
{
    Random::InitState(11);
    constexpr int kCount = 20000;
    glm::vec3 sum(0.0f);
    float zSquared = 0.0f;
    for (int i = 0; i < kCount; ++i) {
        const glm::quat q = Random::Rotation();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        const glm::vec3 forward = q * glm::vec3(0.0f, 0.0f, 1.0f);
        sum += forward;
        zSquared += forward.z * forward.z;
    }
    // Uniform directions: mean 0, each axis squared averaging a third.
    EXPECT_NEAR(glm::length(sum / static_cast<float>(kCount)), 0.0f, 0.02f);
    EXPECT_NEAR(zSquared / kCount, 1.0f / 3.0f, 0.01f);

    const auto source = Script({0u, 0u, 0u});
    Random::Rotation();
    EXPECT_EQ(source->draws, 3);
}

// The decorations' stream answers as the game's generator does from the same seed, and
// drawing from it leaves the game's generator where it was.
TEST_F(RandomTest, ThePresentationStreamDrawsAlikeButApart)
{
    using Brasswick::Engine::PresentationRandom;
    Random::InitState(99);
    PresentationRandom::Seed(99);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(PresentationRandom::Range(0, 7), Random::Range(0, 7));
        EXPECT_EQ(PresentationRandom::Range(-2.0f, 3.0f), Random::Range(-2.0f, 3.0f));
        EXPECT_EQ(PresentationRandom::Value(), Random::Value());
        EXPECT_EQ(PresentationRandom::InsideUnitSphere(), Random::InsideUnitSphere());
        EXPECT_EQ(PresentationRandom::Rotation(), Random::Rotation());
    }
    const RandomState before = Random::GetState();
    for (int i = 0; i < 100; ++i) PresentationRandom::Value();
    EXPECT_TRUE(Random::GetState() == before);
}

} // namespace
