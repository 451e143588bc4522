#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/IRandomSource.h"
#include "platform/core/Random.h"
#include "platform/core/RandomGenerator.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/ConvChainMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Grid = ConvChainMaker::Grid;
using Pattern = ConvChainMaker::Pattern;
using Cells = std::set<std::pair<int, int>>;

// A seeded source whose values are never turned down by an integer draw's rejection (they are
// all at least 2^31), so every draw takes exactly one value and the count reads the draws.
class CountingSource : public Engine::IRandomSource {
public:
    explicit CountingSource(std::uint32_t seed) : generator(seed) {}
    std::uint32_t NextUInt32() override
    {
        ++draws;
        return generator.Next() | 0x80000000u;
    }
    Engine::RandomGenerator generator;
    int draws = 0;
};

Cells TrueCells(const Pattern& p)
{
    Cells cells;
    for (int y = 0; y < p.size; ++y) {
        for (int x = 0; x < p.size; ++x) {
            if (p.Get(x, y)) cells.insert({x, y});
        }
    }
    return cells;
}

Pattern Made(int n, const Cells& cells)
{
    Pattern p(n);
    for (const auto& [x, y] : cells) p.Put(x, y, true);
    return p;
}

TEST(ConvChainPatternTest, IndexRotationReflectionAndWrappedWindows)
{
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Made(3, {{x, y}}).Index(), 1 << (x + 3 * y)) << x << ", " << y;
    }
    EXPECT_EQ(Made(3, {{0, 0}, {2, 1}, {1, 2}}).Index(), 1 + 32 + 128);

    // An asymmetric shape: rotation reads src[N-1-y, x], reflection src[N-1-x, y].
    const Pattern source = Made(3, {{0, 0}, {1, 0}, {2, 1}});
    Pattern turned(3), mirrored(3);
    turned.SetFromRotated(source);
    EXPECT_EQ(TrueCells(turned), (Cells{{0, 2}, {0, 1}, {1, 0}}));
    mirrored.SetFromReflected(source);
    EXPECT_EQ(TrueCells(mirrored), (Cells{{2, 0}, {1, 0}, {0, 1}}));
    Pattern again(3);
    again.SetFromRotated(turned);
    turned.SetFromRotated(again);
    again.SetFromRotated(turned);
    EXPECT_EQ(TrueCells(again), TrueCells(source)) << "four quarter turns come back";

    // A 4 x 3 grid: windows past the last column and row wrap to the first.
    Grid grid(4, 3);
    grid.Set(0, 0, true);
    grid.Set(3, 2, true);
    grid.Set(1, 1, true);
    Pattern window(3);
    window.Set(grid, 3, 2);  // columns 3, 0, 1 and rows 2, 0, 1
    EXPECT_EQ(TrueCells(window), (Cells{{0, 0}, {1, 1}, {2, 2}}));
    window.Set(grid, -2, -1);  // columns 2, 3, 0 and rows 2, 0, 1
    EXPECT_EQ(TrueCells(window), (Cells{{1, 0}, {2, 1}}));
}

TEST(ConvChainWeightsTest, EveryRotationAndReflectionOfEveryWindowIsCounted)
{
    // No true cell: the empty pattern takes all 16 x 16 x 8 counts, the others the floor 0.1.
    const auto empty = ConvChainMaker::Weights(Grid(16, 16), 3);
    ASSERT_EQ(empty.size(), 512u);
    EXPECT_EQ(empty[0], 2048.0);
    for (std::size_t i = 1; i < empty.size(); ++i) ASSERT_EQ(empty[i], 0.1) << i;

    // The shipped sample, [x, y] being the scene's row x, character y. The library names its
    // shapes from the content.
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(Brasswick::FrameworkTypes::RegisterComponents(app.Components()));
    ASSERT_NE(app.Scenes().LoadScene("TestMapLibrary"), nullptr);
    app.Tick();
    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const Grid sample = Grid::FromMapLibrary(*library);
    EXPECT_TRUE(sample.Get(0, 1)) << "row 0 is all true";
    EXPECT_FALSE(sample.Get(1, 0));
    EXPECT_TRUE(sample.Get(15, 15));

    const auto weights = ConvChainMaker::Weights(sample, 3);
    double counted = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= 1.0) counted += weights[i];
        // A pattern and its turn and mirror are counted alike.
        Pattern p(3), turned(3), mirrored(3);
        for (int c = 0; c < 9; ++c) p.Put(c % 3, c / 3, (i >> c) & 1u);
        turned.SetFromRotated(p);
        mirrored.SetFromReflected(p);
        ASSERT_EQ(weights[i], weights[static_cast<std::size_t>(turned.Index())]) << i;
        ASSERT_EQ(weights[i], weights[static_cast<std::size_t>(mirrored.Index())]) << i;
    }
    EXPECT_EQ(counted, 2048.0);
    app.Shutdown();
}

TEST(ConvChainEnergyTest, TheEnergyMultipliesTheWeightsOfTwentyFiveWindowsWrappingTheEdges)
{
    // The windows' corners run from i - 2 to i + 2 and j - 2 to j + 2: 25 windows, of which the
    // 9 with corners up to [i, j] hold the cell.
    const auto weights = ConvChainMaker::Weights(Grid(16, 16), 3);
    Grid field(8, 8);
    Pattern window(3);
    EXPECT_DOUBLE_EQ(ConvChainMaker::EnergyExp(4, 4, window, field, 3, weights), std::pow(2048.0, 25));
    field.Set(0, 0, true);
    const double nineHold = std::pow(0.1, 9) * std::pow(2048.0, 16);
    EXPECT_DOUBLE_EQ(ConvChainMaker::EnergyExp(0, 0, window, field, 3, weights), nineHold)
        << "the corner cell's windows wrap round both edges";
    EXPECT_DOUBLE_EQ(ConvChainMaker::EnergyExp(7, 7, window, field, 3, weights), nineHold)
        << "nine of (7, 7)'s windows reach (0, 0) across the corner";
    EXPECT_DOUBLE_EQ(ConvChainMaker::EnergyExp(3, 3, window, field, 3, weights), std::pow(2048.0, 25))
        << "none of (3, 3)'s windows, over columns and rows 1 to 7, reaches (0, 0)";
}

TEST(ConvChainMetropolisTest, AFlipThatDoesNotLowerTheEnergyIsKeptAtTemperatureOne)
{
    // N 1: a cell's energy is the weight of its own value.
    const struct {
        const char* what;
        std::vector<double> weights;  // false, true
        std::uint32_t raw;             // the real drawn: raw >> 8 over 2^24
        double temperature;
        bool flipped;
    } cases[] = {
        {"higher energy, the highest real", {0.1, 5.0}, 0xFFFFFFFFu, 1.0, true},
        {"equal energy, the highest real", {2.0, 2.0}, 0xFFFFFFFFu, 1.0, true},
        {"lower energy, a real above the ratio", {5.0, 1.0}, 0x40000000u, 1.0, false},  // 0.2 < 0.25
        {"lower energy, a real below the ratio", {5.0, 1.0}, 0x30000000u, 1.0, true},   // 0.2 >= 0.1875
        {"a hotter chain keeps more", {5.0, 1.0}, 0x40000000u, 2.0, true},               // 0.447 >= 0.25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedRandom source(c.raw);
        ConvChainMaker::Generator generator(&source);
        Grid field(3, 3);
        Pattern window(1);
        ConvChainMaker::Metropolis(1, 2, window, field, 1, c.weights, c.temperature, generator);
        EXPECT_EQ(field.Get(1, 2), c.flipped);
        EXPECT_EQ(field.Count(), c.flipped ? 1 : 0) << "only the cell drawn";
        EXPECT_EQ(source.draws, 1) << "one real per attempt";
    }
}

// What: a synthesis with a test's source, and one with its own generator.
// Actions: run 5 x 5 for 2 iterations counting draws; run 20 x 20 for 10 on an empty sample.
// End state: 25 + 25 x 2 x 3 draws; the mission's state untouched; the empty sample gives few holes.
TEST(ConvChainTest, DrawsItsOwnNoiseAndFlipsWithoutTouchingTheMissionsRandomState)
{
    Engine::Random::InitState(8288);
    const Engine::RandomState mission = Engine::Random::GetState();

    CountingSource source(17);
    const Grid grid = ConvChainMaker::ConvChain(Grid(16, 16), 3, 1.0, 5, 2, &source);
    EXPECT_EQ(grid.Width(), 5);
    EXPECT_EQ(grid.Height(), 5);
    EXPECT_EQ(source.draws, 25 + 25 * 2 * 3);

    const Grid floor = ConvChainMaker::ConvChain(Grid(16, 16), 3, 1.0, 20, 10);
    EXPECT_EQ(floor.Width(), 20);
    EXPECT_LT(floor.Count(), 40) << "an empty sample drives the noise toward no holes";
    EXPECT_EQ(Engine::Random::GetState(), mission);
}

// What: the synthesis spread over frames against the one-shot form.
// Actions: from the same seeded source and a striped sample, synthesise each grid once in one
// call and once as a routine advanced to its end, counting the frames it waits.
// End state: the same cells and the same draws; a wait after every full slice of proposals
// but the last, none without slices, none for a bad argument.
TEST(ConvChainTest, TheRoutineGivesTheOneShotGridAndDrawsOverSeveralFrames)
{
    Grid sample(16, 16);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) sample.Set(x, y, (x / 3 + y / 2) % 2 == 0);
    }
    const struct {
        const char* what;
        int size;
        int iterations;
        std::int64_t slice;
        int waits;
    } cases[] = {
        {"a map-sized grid, the game's slices", 96, 10, ConvChainMaker::kProposalsPerSlice,
         static_cast<int>((96 * 96 * 10 - 1) / ConvChainMaker::kProposalsPerSlice)},
        {"slices that divide the proposals", 10, 2, 50, 3},
        {"slices that do not", 10, 2, 60, 3},
        {"one slice as large as the synthesis", 10, 2, 200, 0},
        {"no slices", 40, 3, 0, 0},
        {"no proposals", 12, 0, 50, 0},
        {"a bad size", 0, 10, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingSource oneShotSource(41);
        const Grid oneShot = ConvChainMaker::ConvChain(sample, 3, 1.0, c.size, c.iterations, &oneShotSource);

        CountingSource source(41);
        Grid sliced(3, 3);
        Engine::Routine routine =
            ConvChainMaker::ConvChainRoutine(sample, 3, 1.0, c.size, c.iterations, sliced, &source, c.slice);
        int waits = 0;
        while (routine.MoveNext()) {
            EXPECT_TRUE(routine.Current().IsPlain()) << "it waits a frame, nothing else";
            ++waits;
        }
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(source.draws, oneShotSource.draws);
        EXPECT_EQ(source.NextUInt32(), oneShotSource.NextUInt32()) << "the sources stand at the same draw";
        ASSERT_EQ(sliced.Width(), oneShot.Width());
        ASSERT_EQ(sliced.Height(), oneShot.Height());
        int differing = 0;
        for (int x = 0; x < oneShot.Width(); ++x) {
            for (int y = 0; y < oneShot.Height(); ++y) differing += sliced.Get(x, y) != oneShot.Get(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(ConvChainTest, BadArgumentsAreNamedAndGiveAnAllFalseOrEmptyGrid)
{
    const struct {
        const char* what;
        Grid sample;
        int n;
        int size;
        const char* named;
        int side;
    } cases[] = {
        {"empty sample", Grid(0, 16), 3, 8, "the sample is empty", 8},
        {"a sample with no rows", Grid(16, 0), 3, 8, "the sample is empty", 8},
        {"N 0", Grid(16, 16), 0, 8, "N 0 is outside", 8},
        {"N below 0", Grid(16, 16), -2, 8, "N -2 is outside", 8},
        {"N too large for the weights", Grid(16, 16), 5, 8, "N 5 is outside", 8},
        {"size 0", Grid(16, 16), 3, 0, "size 0 is below 1", 0},
        {"size below 0", Grid(16, 16), 3, -4, "size -4 is below 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        CountingSource source(3);
        const Grid grid = ConvChainMaker::ConvChain(c.sample, c.n, 1.0, c.size, 10, &source);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"ConvChain: ", c.named}), 1);
        EXPECT_EQ(grid.Width(), c.side);
        EXPECT_EQ(grid.Height(), c.side);
        EXPECT_EQ(grid.Count(), 0);
        EXPECT_EQ(source.draws, 0);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
