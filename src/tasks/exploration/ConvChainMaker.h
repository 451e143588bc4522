#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class IRandomSource;
class RandomGenerator;
class Routine;
}
namespace Brasswick::Libraries {
class MapLibrary;
}

namespace Cindral::Dungeon::Exploration {

// Synthesises a square grid of booleans whose local arrangements look like a small sample's:
// the floor around the rooms takes its holes from it. The frequencies of the sample's N x N
// patterns, in their eight rotations and reflections, become weights, and a Metropolis chain
// of single-cell flips from random noise drives the output toward high-weight windows.
//
// It draws from a generator of its own, seeded from the clock unless a caller hands it a
// source, so the holes are not reproducible from the mission seed and the mission's draws are
// untouched.
//
// The synthesis of a map-sized grid takes tens of milliseconds, so it also comes as a routine
// that waits a frame after every slice of proposals; the slices are cut by count alone, so
// the routine gives the grid and takes the draws of the one-shot form.
class ConvChainMaker {
public:
    // Above this, 2^(N * N) weights no longer fit a sensible table (N 5 would be 2^25).
    static constexpr int kMaxPatternSize = 4;
    // The flip proposals the routine makes between two frames: well under a millisecond of a
    // Release build for N 3.
    static constexpr std::int64_t kProposalsPerSlice = 1024;

    // A width x height grid of booleans indexed [x, y]; width is the first dimension.
    class Grid {
    public:
        Grid() = default;
        Grid(int width, int height);
        // The map registry's floor sample, [x, y] being pattern[x][y].
        static Grid FromMapLibrary(const Brasswick::Libraries::MapLibrary& library);

        int Width() const { return width; }
        int Height() const { return height; }
        bool Empty() const { return width == 0 || height == 0; }
        bool Get(int x, int y) const { return cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y] != 0; }
        void Set(int x, int y, bool value)
        {
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y] = value ? 1 : 0;
        }
        void Flip(int x, int y) { Set(x, y, !Get(x, y)); }
        // How many cells are true.
        int Count() const;

    private:
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> cells;
    };

    // An N x N window, indexed [x, y]; made once per synthesis and reused.
    class Pattern {
    public:
        explicit Pattern(int size);

        std::vector<std::uint8_t> data;
        std::int32_t size;

        bool Get(int x, int y) const { return data[static_cast<std::size_t>(x + size * y)] != 0; }
        void Put(int x, int y, bool value) { data[static_cast<std::size_t>(x + size * y)] = value ? 1 : 0; }
        // The window of the grid whose corner is [x, y], wrapping round its edges (x and y may
        // be as low as -(N - 1)).
        void Set(const Grid& grid, int x, int y);
        // The window over the grid's columns[0..N) and rows[0..N), already wrapped.
        void Set(const Grid& grid, const int* columns, const int* rows);
        // data[x, y] = source[N - 1 - y, x]: the source turned a quarter.
        void SetFromRotated(const Pattern& source);
        // data[x, y] = source[N - 1 - x, y]: the source mirrored.
        void SetFromReflected(const Pattern& source);
        // The sum of 2^(x + N * y) over the true cells.
        int Index() const;
    };

    // The draws of one synthesis: integers in [0, n) and reals in [0, 1).
    class Generator {
    public:
        // Draws from the source, or from an own generator seeded from the clock when null.
        explicit Generator(Brasswick::Engine::IRandomSource* source);
        ~Generator();
        Generator(const Generator&) = delete;
        Generator& operator=(const Generator&) = delete;

        int Next(int maxExclusive);
        double NextDouble();

    private:
        std::uint32_t Raw();

        Brasswick::Engine::IRandomSource* source;
        std::unique_ptr<Brasswick::Engine::RandomGenerator> own;
    };

    // A new size x size grid. An empty sample, N below 1 (or above kMaxPatternSize) or a size
    // below 1 is logged naming the argument and gives an all-false grid (empty for the size).
    static Grid ConvChain(const Grid& sample, int N, double temperature, int size, int iterations,
                          Brasswick::Engine::IRandomSource* source = nullptr);
    // The same synthesis as a routine that writes its grid to `out` when it ends, waiting for
    // the next frame after every `proposalsPerSlice` proposals (never, for 0 or less). `out`
    // and `source` must outlive the routine.
    static Brasswick::Engine::Routine ConvChainRoutine(Grid sample, int N, double temperature, int size, int iterations,
                                                       Grid& out, Brasswick::Engine::IRandomSource* source = nullptr,
                                                       std::int64_t proposalsPerSlice = kProposalsPerSlice);
    // The weight of every pattern index, from the sample: 0.1 for a pattern it never shows.
    static std::vector<double> Weights(const Grid& sample, int N);
    // One flip attempt at [i, j], kept or undone by the ratio of the energies.
    static void Metropolis(int i, int j, Pattern& window, Grid& field, int N, const std::vector<double>& weights,
                           double temperature, Generator& generator);
    // The product of the weights of every N x N window covering [i, j].
    static double EnergyExp(int i, int j, Pattern& window, const Grid& field, int N, const std::vector<double>& weights);
};

} // namespace Cindral::Dungeon::Exploration
