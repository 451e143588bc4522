/*
 * Files ids under the grid columns their bounds cover, in a hash map that holds only columns in
 * use. RangeOf turns bounds into a rectangle of columns, Add writes the id into each, and Drop
 * takes it out again. The range stored for an id must match what Add last used, because Drop
 * relies on it to find the entries. Ids with very wide or unbounded boxes go to one separate list
 * instead.
 */
#include "platform/physics/SpatialGrid.h"

#include "platform/physics/RayClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

// Columns beyond this many cells from the origin are clamped; the world is far smaller.
constexpr float kCellLimit = 1 << 20;

} // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize(cellSize > 0.0f ? cellSize : kDefaultCellSize) {}

int SpatialGrid::CellOf(float coordinate) const
{
    // Floor, not truncation, keeps cells even across zero: with cell size 2, -0.5 falls in cell -1
    // and 0.5 in cell 0.
    const float cell = std::floor(coordinate / cellSize);
    // Clamped while still a float, since casting a float outside the range of int is undefined.
    return static_cast<int>(std::clamp(cell, -kCellLimit, kCellLimit));
}

SpatialGrid::Range SpatialGrid::RangeOf(const Bounds& bounds) const
{
    Range range;
    const glm::vec3 low = bounds.Min(), high = bounds.Max();
    // Only x and z matter, as height plays no part in choosing columns.
    if (!std::isfinite(low.x) || !std::isfinite(low.z) || !std::isfinite(high.x) || !std::isfinite(high.z)) {
        range.large = true;
        return range;
    }
    range.x0 = CellOf(low.x);
    range.z0 = CellOf(low.z);
    range.x1 = CellOf(high.x);
    range.z1 = CellOf(high.z);
    // Widened before multiplying because clamped ranges can still give about 2^42 columns. A 32 by
    // 32 range is 1024 and stays in the grid; 33 by 32 goes to the large list.
    const long long columns = static_cast<long long>(range.x1 - range.x0 + 1) * (range.z1 - range.z0 + 1);
    range.large = columns > kMaxCellsPerId;
    return range;
}

void SpatialGrid::Add(int id, const Range& range)
{
    if (range.large) {
        large.push_back(id);
        return;
    }
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) cells[Key(x, z)].push_back(id);
    }
    // maxX below minX means no column has been filled yet, so the first range replaces the limits
    // rather than merging with them.
    if (maxX < minX) {
        minX = range.x0, minZ = range.z0, maxX = range.x1, maxZ = range.z1;
    } else {
        minX = std::min(minX, range.x0), minZ = std::min(minZ, range.z0);
        maxX = std::max(maxX, range.x1), maxZ = std::max(maxZ, range.z1);
    }
}

void SpatialGrid::Drop(int id, const Range& range)
{
    const auto erase = [id](std::vector<int>& list) {
        const auto it = std::find(list.begin(), list.end(), id);
        // Overwrites the entry with the last one and shortens the list, so the order of ids is not
        // kept.
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    if (range.large) {
        erase(large);
        return;
    }
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            const auto it = cells.find(Key(x, z));
            if (it == cells.end()) continue;
            erase(it->second);
            if (it->second.empty()) cells.erase(it);
        }
    }
}

void SpatialGrid::Insert(int id, const Bounds& bounds)
{
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= ranges.size()) ranges.resize(id + 1);
    ranges[id] = RangeOf(bounds);
    Add(id, ranges[id]);
    ++count;
}

bool SpatialGrid::Update(int id, const Bounds& bounds)
{
    if (id < 0 || static_cast<std::size_t>(id) >= ranges.size()) return false;
    const Range range = RangeOf(bounds);
    if (range == ranges[id]) return false;
    // Must run before ranges[id] is overwritten, or the id would stay listed in its old columns.
    Drop(id, ranges[id]);
    ranges[id] = range;
    Add(id, range);
    return true;
}

void SpatialGrid::Remove(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= ranges.size()) return;
    Drop(id, ranges[id]);
    ranges[id] = Range{};
    --count;
}

bool SpatialGrid::Clip(const glm::vec3& origin, const glm::vec3& direction, float& start, float& end) const
{
    if (maxX < minX) return false;
    // Columns are open above and below.
    const float inf = std::numeric_limits<float>::infinity();
    // A cell's far edge is the next cell's start, hence the + 1 below: cells 0 to 3 of size 2 span
    // 0 to 8.
    const glm::vec3 low{static_cast<float>(minX) * cellSize, -inf, static_cast<float>(minZ) * cellSize};
    const glm::vec3 high{static_cast<float>(maxX + 1) * cellSize, inf, static_cast<float>(maxZ + 1) * cellSize};
    return ClipRayToBox(origin, direction, low, high, start, end);
}

} // namespace Brasswick::Engine
