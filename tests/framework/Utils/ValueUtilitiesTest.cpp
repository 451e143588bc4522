/*
 * Checks small value helpers against tables of worked results: ranges, list operations, clamping,
 * centroids and colours. The random helpers are tested by replay: a ScopedRandom with a fixed seed
 * is installed, the helper runs, and the same seed is then used to draw directly from
 * Engine::Random. Equal results show that the helper asks for the same ranges in the same order,
 * and the draw counter shows that it takes nothing extra from the shared generator.
 */
#include "framework/Utils/RecordingRandom.h"

#include "framework/Utils/ColorExtensions.h"
#include "framework/Utils/IComparableExtensions.h"
#include "framework/Utils/IEnumerableVector2Extensions.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "framework/Utils/ValueRangeInt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Utils {
namespace {

using Testing::ScopedRandom;
using ::testing::ElementsAre;

// Min() and Max() put reversed ends in order, while Contains and the public fields work on the
// ends as given. The average keeps its fraction, (2 + 5) / 2 = 3.5, and the last row would
// overflow if the two ends were added as ints.
TEST(ValueRangeTest, IntegerRanges)
{
    const struct {
        int min, max;
        int low, high;
        const char* text;
        float avg;
        const char* toString;
    } cases[] = {
        {5, 2, 2, 5, "2-5", 3.5f, "ValueRangeInt min:2 max:5"},
        {2, 5, 2, 5, "2-5", 3.5f, "ValueRangeInt min:2 max:5"},
        {3, 3, 3, 3, "3", 3.0f, "ValueRangeInt min:3 max:3"},
        {-4, 1, -4, 1, "-4-1", -1.5f, "ValueRangeInt min:-4 max:1"},
        {2147483647, 2147483647, 2147483647, 2147483647, "2147483647", 2147483647.0f,
         "ValueRangeInt min:2147483647 max:2147483647"},
    };
    for (const auto& test : cases) {
        const ValueRangeInt range(test.min, test.max);
        EXPECT_EQ(range.Min(), test.low) << test.text;
        EXPECT_EQ(range.Max(), test.high) << test.text;
        EXPECT_EQ(range.GetText(), test.text);
        EXPECT_FLOAT_EQ(range.GetAvg(), test.avg) << test.text;
        EXPECT_EQ(range.ToString(), test.toString);
    }
    // With the ends as stored, 3 would have to be at least 5 and at most 2.
    EXPECT_FALSE(ValueRangeInt(5, 2).Contains(3)) << "a reversed range contains nothing";
    EXPECT_TRUE(ValueRangeInt(2, 5).Contains(2));
    EXPECT_TRUE(ValueRangeInt(2, 5).Contains(5));
    EXPECT_FALSE(ValueRangeInt(2, 5).Contains(6));
    // Read through the field: the getter Min() would give the smaller end, 1.
    ValueRangeInt set;
    set.Min(9);
    set.Max(1);
    EXPECT_EQ(set.min, 9) << "setters store as given";
}

// Text is compared exactly, so a whole number prints without a decimal point and 0.1f prints as
// 0.1. Equal ends collapse to one number. Averages are compared with a few units of rounding
// allowed.
TEST(ValueRangeTest, FloatRanges)
{
    const struct {
        float min, max;
        const char* text;
        float avg;
        const char* toString;
    } cases[] = {
        {5.0f, 2.5f, "2.5-5", 3.75f, "ValueRangeFloat min:2.5 max:5"},
        {0.1f, 0.3f, "0.1-0.3", 0.2f, "ValueRangeFloat min:0.1 max:0.3"},
        {1.5f, 1.5f, "1.5", 1.5f, "ValueRangeFloat min:1.5 max:1.5"},
    };
    for (const auto& test : cases) {
        const ValueRangeFloat range(test.min, test.max);
        EXPECT_EQ(range.GetText(), test.text);
        EXPECT_FLOAT_EQ(range.GetAvg(), test.avg) << test.text;
        EXPECT_EQ(range.ToString(), test.toString);
    }
}

TEST(ValueRangeTest, DrawsOnceFromTheSharedGenerator)
{
    ScopedRandom random(11);
    EXPECT_EQ(ValueRangeInt(3, 3).GetRandom(), 3);
    for (int i = 0; i < 50; ++i) {
        const int value = ValueRangeInt(2, 4).GetRandom();
        EXPECT_TRUE(value >= 2 && value <= 4) << value;
        const float number = ValueRangeFloat(5.0f, 1.0f).GetRandom();
        EXPECT_TRUE(number >= 1.0f && number <= 5.0f) << number;
    }
    // One draw for the range 3 to 3, which has only one possible result but still draws, plus 50
    // rounds of two draws each. A shortcut for equal ends would shift every later result of a
    // seeded run.
    EXPECT_EQ(random.Draws(), 101);
}

// Range leaves out its upper end for ints, so the range -2 to 7 has to ask for -2 to 8. Each block
// installs its own generator, so that both sequences start from the same seed.
TEST(ValueRangeTest, IntegerDrawIncludesTheUpperEnd)
{
    std::vector<int> drawn, expected;
    {
        ScopedRandom random(11);
        for (int i = 0; i < 20; ++i) drawn.push_back(ValueRangeInt(-2, 7).GetRandom());
    }
    {
        ScopedRandom random(11);
        for (int i = 0; i < 20; ++i) expected.push_back(Engine::Random::Range(-2, 8));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(ListExtensionsTest, ShuffleDrawsOncePerItemOverTheRest)
{
    for (int n : {0, 1, 2, 7}) {
        std::vector<int> list;
        for (int i = 0; i < n; ++i) list.push_back(i);
        std::vector<int> expected = list;
        int draws = 0;
        {
            ScopedRandom random(42);
            ListExtensions::Shuffle(list);
            draws = random.Draws();
        }
        {
            ScopedRandom random(42);
            // Position i swaps with a position from i to n - 1. The last item can only swap with
            // itself, but its draw still counts; leaving it out would change what the generator
            // gives to later callers.
            for (int i = 0; i < n; ++i) std::swap(expected[i], expected[Engine::Random::Range(i, n)]);
            EXPECT_EQ(draws, random.Draws()) << n;
        }
        EXPECT_EQ(list, expected) << n;
        EXPECT_GE(draws, n) << "one draw per item, the last included";
    }
    ScopedRandom random(1);
    // A null list is accepted and takes no draw.
    ListExtensions::Shuffle(static_cast<std::vector<int>*>(nullptr));
    EXPECT_EQ(random.Draws(), 0);
}

TEST(ListExtensionsTest, GetRandomOfNothingMakesNoDraw)
{
    ScopedRandom random(5);
    // With nothing to pick from, the result is the element type's default: 0 for an int, null for
    // a pointer.
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::GetRandom(static_cast<std::vector<std::shared_ptr<int>>*>(nullptr)), nullptr);
    EXPECT_EQ(random.Draws(), 0);
    const std::vector<std::string> names{"a", "b", "c"};
    const std::string picked = ListExtensions::GetRandom(names);
    EXPECT_EQ(random.Draws(), 1);
    // A new source with the same seed repeats the first draw. This matches the pick only because
    // the two empty calls above took nothing from the generator.
    Engine::Random::SetSource(std::make_shared<Testing::RecordingRandom>(5));
    EXPECT_EQ(picked, names[Engine::Random::Range(0, 3)]);
}

TEST(ListExtensionsTest, RemoveNullAndDistinct)
{
    int a = 1, b = 2, c = 3;
    std::vector<int*> pointers{nullptr, &a, nullptr, &b, nullptr};
    ListExtensions::RemoveNull(pointers);
    EXPECT_THAT(pointers, ElementsAre(&a, &b));

    // a is last seen at index 2, c at 3 and b at 4, hence a, c, b. Keeping first occurrences would
    // give a, b, c.
    std::vector<int*> repeated{&a, &b, &a, &c, &b};
    ListExtensions::Distinct(repeated);
    EXPECT_THAT(repeated, ElementsAre(&a, &c, &b)) << "each value's last occurrence survives";
    std::vector<std::string> words{"x", "x", "x"};
    ListExtensions::Distinct(words);
    EXPECT_THAT(words, ElementsAre("x"));
    ListExtensions::Distinct(static_cast<std::vector<int>*>(nullptr));
}

// The order of the two tests matters only when the bounds are reversed. For 3 in 8..2 the lower
// test wins and gives 8, where testing the upper bound first would give 2. 9 passes the lower test
// and is then cut to 2.
TEST(ValueUtilitiesTest, ClampTestsTheLowerBoundFirst)
{
    const struct {
        int val, min, max, expected;
    } cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10},
        {3, 8, 2, 8},  {9, 8, 2, 2},   {1, 8, 2, 8},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(IComparableExtensions::Clamp(test.val, test.min, test.max), test.expected)
            << test.val << " in " << test.min << ".." << test.max;
    }
}

TEST(ValueUtilitiesTest, CentroidIsTheCentreOfTheBoundingBox)
{
    const std::vector<glm::vec3> none;
    const std::vector<glm::vec3> one{{1.0f, -2.0f, 3.0f}};
    // x runs from 0 to 4, y from 0 to 9 and z from -2 to 2, so the centre is (2, 4.5, 0). The mean
    // of the points would be (1.5, 2.75, 0.25), so the two cannot be confused.
    const std::vector<glm::vec3> many{{0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, -2.0f}, {1.0f, 9.0f, 2.0f}, {1.0f, 1.0f, 1.0f}};
    EXPECT_EQ(IEnumerableVector3Extensions::FindCentroid(none), glm::vec3(0.0f));
    EXPECT_EQ(IEnumerableVector3Extensions::FindCentroid(one), one[0]);
    EXPECT_EQ(IEnumerableVector3Extensions::FindCentroid(many), glm::vec3(2.0f, 4.5f, 0.0f));
    // Points in two dimensions give a centroid with z = 0, and an empty list gives the origin.
    const std::vector<glm::vec2> flat{{2.0f, 3.0f}, {4.0f, -1.0f}};
    EXPECT_EQ(IEnumerableVector2Extensions::FindCentroid(flat), glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(IEnumerableVector2Extensions::FindCentroid({}), glm::vec3(0.0f));

    const Engine::Color faded = ColorExtensions::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f);
    EXPECT_EQ(faded, (Engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

} // namespace
} // namespace Brasswick::Utils
