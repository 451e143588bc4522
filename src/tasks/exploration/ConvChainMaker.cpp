/*
 * Turns a small sample grid into a larger one with similar local patterns. Weights counts the
 * sample's windows into a table by pattern index; ConvChainRoutine fills a field with noise, then
 * calls Metropolis on random cells, which compares EnergyExp before and after a flip and keeps or
 * undoes it. Pattern::Index and the bit layout in EnergyExp must number cells alike, since both
 * address that table. The random draws go through one Generator, so the order of its calls decides
 * the grid.
 */
#include "tasks/exploration/ConvChainMaker.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/core/IRandomSource.h"
#include "platform/core/Log.h"
#include "platform/core/RandomGenerator.h"
#include "platform/routines/Routine.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration {

namespace {

// The C++ remainder takes the sign of the value, so a negative one is moved up: for length 5, -1
// gives 4 and 7 gives 2. The length must not be 0.
int Wrap(int value, int length)
{
    const int rest = value % length;
    return rest < 0 ? rest + length : rest;
}

} // namespace

// Negative sides become 0 before the cell count is formed; this relies on width and height being
// declared ahead of cells.
ConvChainMaker::Grid::Grid(int widthIn, int heightIn)
    : width(widthIn > 0 ? widthIn : 0), height(heightIn > 0 ? heightIn : 0),
      cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
{
}

ConvChainMaker::Grid ConvChainMaker::Grid::FromMapLibrary(const Brasswick::Libraries::MapLibrary& library)
{
    constexpr int side = static_cast<int>(Brasswick::Libraries::MapLibrary::kPatternSize);
    Grid grid(side, side);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) grid.Set(x, y, library.pattern[x][y]);
    }
    return grid;
}

int ConvChainMaker::Grid::Count() const
{
    int count = 0;
    // Set stores exactly 0 or 1, so the sum is the count.
    for (const std::uint8_t cell : cells) count += cell;
    return count;
}

ConvChainMaker::Pattern::Pattern(int n) : data(static_cast<std::size_t>(n) * n, 0), size(n) {}

void ConvChainMaker::Pattern::Set(const Grid& grid, int x, int y)
{
    const int w = grid.Width();
    const int h = grid.Height();
    for (int dy = 0; dy < size; ++dy) {
        const int gy = Wrap(y + dy, h);
        for (int dx = 0; dx < size; ++dx) Put(dx, dy, grid.Get(Wrap(x + dx, w), gy));
    }
}

void ConvChainMaker::Pattern::Set(const Grid& grid, const int* columns, const int* rows)
{
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) Put(dx, dy, grid.Get(columns[dx], rows[dy]));
    }
}

// For N 2, a source with only [1, 0] true (index 2) becomes one with only [0, 0] true (index 1).
// The source must be another Pattern: in place, cells would be overwritten before they are read.
void ConvChainMaker::Pattern::SetFromRotated(const Pattern& source)
{
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) Put(x, y, source.Get(size - 1 - y, x));
    }
}

void ConvChainMaker::Pattern::SetFromReflected(const Pattern& source)
{
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) Put(x, y, source.Get(size - 1 - x, y));
    }
}

int ConvChainMaker::Pattern::Index() const
{
    // Without a branch per cell: the cells of a noisy field are unpredictable.
    int index = 0;
    const std::size_t count = data.size();
    // For N 2, true cells [0, 0] and [1, 1] set bits 0 and 3, giving index 9.
    for (std::size_t c = 0; c < count; ++c) index |= static_cast<int>(data[c] != 0) << c;
    return index;
}

ConvChainMaker::Generator::Generator(Brasswick::Engine::IRandomSource* sourceIn) : source(sourceIn)
{
    if (!source) {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // The high half is folded into the low one, so the cut to 32 bits still depends on both.
        own = std::make_unique<Brasswick::Engine::RandomGenerator>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
    }
}

// Defined here because the header only forward-declares RandomGenerator, and unique_ptr needs the
// complete type to delete it.
ConvChainMaker::Generator::~Generator() = default;

std::uint32_t ConvChainMaker::Generator::Raw()
{
    return source ? source->NextUInt32() : own->Next();
}

int ConvChainMaker::Generator::Next(int maxExclusive)
{
    if (maxExclusive <= 1) return 0;
    // Unbiased by rejection, as the engine's shared generator draws.
    const auto span = static_cast<std::uint32_t>(maxExclusive);
    // This is 2^32 modulo span, the number of raw values to reject. For span 6 it is 4: raws 0 to
    // 3 are drawn again, and the 4294967292 left divide evenly by 6.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t raw = Raw();
    while (raw < threshold) raw = Raw();
    return static_cast<int>(raw % span);
}

double ConvChainMaker::Generator::NextDouble()
{
    // The top 24 bits over 2^24: the largest result is 16777215 / 16777216, so 1 is never reached.
    return static_cast<double>(Raw() >> 8) / static_cast<double>(1u << 24);
}

std::vector<double> ConvChainMaker::Weights(const Grid& sample, int N)
{
    // One entry per possible pattern: 16 for N 2, 512 for N 3, 65536 for N 4. N must already be in
    // range, as ConvChainRoutine checks.
    std::vector<double> weights(std::size_t{1} << (N * N), 0.0);
    Pattern p[8] = {Pattern(N), Pattern(N), Pattern(N), Pattern(N), Pattern(N), Pattern(N), Pattern(N), Pattern(N)};
    for (int y = 0; y < sample.Height(); ++y) {
        for (int x = 0; x < sample.Width(); ++x) {
            p[0].Set(sample, x, y);
            p[1].SetFromRotated(p[0]);
            p[2].SetFromRotated(p[1]);
            p[3].SetFromRotated(p[2]);
            for (int k = 0; k < 4; ++k) p[4 + k].SetFromReflected(p[k]);
            // Variants that coincide each count. An all-true 3 x 3 sample with N 3 has 9 corners
            // times 8 variants, so index 511 gets 72.
            for (const Pattern& pattern : p) weights[static_cast<std::size_t>(pattern.Index())] += 1.0;
        }
    }
    for (double& weight : weights) {
        // A weight of 0 would make the whole product 0 and leave Metropolis dividing by 0.
        if (!(weight > 0.0)) weight = 0.1;
    }
    return weights;
}

ConvChainMaker::Grid ConvChainMaker::ConvChain(const Grid& sample, int N, double temperature, int size, int iterations,
                                               Brasswick::Engine::IRandomSource* source)
{
    Grid field;
    // With 0 proposals per slice the routine never yields inside the chain; the loop below only
    // runs it to its end.
    Brasswick::Engine::Routine synthesis = ConvChainRoutine(sample, N, temperature, size, iterations, field, source, 0);
    while (synthesis.MoveNext()) {
    }
    return field;
}

// The sample is taken by value so that the coroutine keeps its own copy across frames. `out` is
// assigned only on finishing, so until then it holds what the caller left there.
Brasswick::Engine::Routine ConvChainMaker::ConvChainRoutine(Grid sample, int N, double temperature, int size,
                                                            int iterations, Grid& out,
                                                            Brasswick::Engine::IRandomSource* source,
                                                            std::int64_t proposalsPerSlice)
{
    if (size < 1) {
        Brasswick::Engine::Log::Error("ConvChain: size " + std::to_string(size) + " is below 1; the grid is empty");
        out = Grid();
        co_return;
    }
    Grid field(size, size);
    if (sample.Empty()) {
        Brasswick::Engine::Log::Error("ConvChain: the sample is empty (" + std::to_string(sample.Width()) + " x "
                                      + std::to_string(sample.Height()) + "); the grid stays all false");
        out = std::move(field);
        co_return;
    }
    if (N < 1 || N > kMaxPatternSize) {
        Brasswick::Engine::Log::Error("ConvChain: N " + std::to_string(N) + " is outside 1.."
                                      + std::to_string(kMaxPatternSize) + "; the grid stays all false");
        out = std::move(field);
        co_return;
    }

    Generator generator(source);
    const std::vector<double> weights = Weights(sample, N);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) field.Set(x, y, generator.Next(2) == 1);
    }
    Pattern window(N);
    // Widened before multiplying, so large sizes do not overflow an int. Size 32 with 2 iterations
    // gives 2048 attempts and, at 1024 per slice, one wait at k 1024. With no iterations the noise
    // is returned as it is.
    const std::int64_t attempts = static_cast<std::int64_t>(size) * size * (iterations > 0 ? iterations : 0);
    for (std::int64_t k = 0; k < attempts; ++k) {
        // Cut by the count alone: where the frames fall never changes a draw.
        if (proposalsPerSlice > 0 && k > 0 && k % proposalsPerSlice == 0) co_yield nullptr;
        const int i = generator.Next(size);
        const int j = generator.Next(size);
        Metropolis(i, j, window, field, N, weights, temperature, generator);
    }
    out = std::move(field);
}

void ConvChainMaker::Metropolis(int i, int j, Pattern& window, Grid& field, int N, const std::vector<double>& weights,
                                double temperature, Generator& generator)
{
    const double e0 = EnergyExp(i, j, window, field, N, weights);
    field.Flip(i, j);
    const double e1 = EnergyExp(i, j, window, field, N, weights);
    // With e0 8, e1 2 and temperature 0.5, the ratio 0.25 is squared to 0.0625, so the flip
    // survives only a draw up to that. At a positive temperature a ratio of 1 or more is always
    // kept, as draws stay below 1; the draw is taken even then.
    if (std::pow(e1 / e0, 1.0 / temperature) < generator.NextDouble()) field.Flip(i, j);
}

double ConvChainMaker::EnergyExp(int i, int j, Pattern&, const Grid& field, int N, const std::vector<double>& weights)
{
    // The windows' corners run from i - N + 1 to i + N - 1, so their cells from i - N + 1 to
    // i + 2N - 2: those cells are read once, each row of them as bits (bit k: the k-th column).
    // A window's index is then its N rows' bits shifted into place, bit x + N * y being the
    // cell [x, y] as Pattern::Index counts it; the weights multiply in the same order as ever.
    constexpr int kSpan = 3 * kMaxPatternSize - 2;
    const int span = 3 * N - 2;
    int columns[kSpan];
    for (int k = 0; k < span; ++k) columns[k] = Wrap(i - N + 1 + k, field.Width());
    std::uint32_t rowBits[kSpan];
    for (int r = 0; r < span; ++r) {
        const int y = Wrap(j - N + 1 + r, field.Height());
        std::uint32_t bits = 0;
        for (int k = 0; k < span; ++k) bits |= static_cast<std::uint32_t>(field.Get(columns[k], y)) << k;
        rowBits[r] = bits;
    }
    const std::uint32_t mask = (1u << N) - 1u;
    double value = 1.0;
    for (int y = 0; y < 2 * N - 1; ++y) {
        for (int x = 0; x < 2 * N - 1; ++x) {
            std::uint32_t index = 0;
            // For N 3 the 25 windows use 7 rows of 7 bits; window x 1, y 0 takes bits 1 to 3 of
            // rows 0 to 2, shifted to 0, 3 and 6.
            for (int dy = 0; dy < N; ++dy) index |= ((rowBits[y + dy] >> x) & mask) << (N * dy);
            value *= weights[index];
        }
    }
    return value;
}

} // namespace Cindral::Dungeon::Exploration
