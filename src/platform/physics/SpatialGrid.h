#pragma once

#include "platform/render/Bounds.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {

// Columns of a square grid over the world's XZ plane, each listing the ids whose bounds cross
// it. The battlefield is flat, so columns serve ground rays, sight lines and overlaps alike.
// Ids covering too many columns (or with infinite bounds) are kept in a list every query visits.
class SpatialGrid {
public:
    static constexpr float kDefaultCellSize = 2.0f;
    // Above this many columns an id goes to the always-visited list.
    static constexpr long long kMaxCellsPerId = 1024;

    explicit SpatialGrid(float cellSize = kDefaultCellSize);

    void Insert(int id, const Bounds& bounds);
    // True when the id's columns changed.
    bool Update(int id, const Bounds& bounds);
    void Remove(int id);

    const std::vector<int>& Large() const { return large; }

    // Visits the columns the segment origin + t direction (0 <= t <= maxDistance) crosses, in
    // order. `visit(ids, exit)` gets a column's ids and the t at which the segment leaves it,
    // and returns false to stop. The large list is not included.
    template <class Visit>
    void Traverse(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Visit&& visit) const;
    // Every column meeting the box; false (nothing visited) when that would be more columns
    // than the grid holds ids, so the caller should test everything instead.
    template <class Visit>
    bool ForEachInBox(const glm::vec3& low, const glm::vec3& high, Visit&& visit) const;

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool large = false;
        bool operator==(const Range&) const = default;
    };

    static std::uint64_t Key(int x, int z)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    }
    int CellOf(float coordinate) const;
    Range RangeOf(const Bounds& bounds) const;
    void Add(int id, const Range& range);
    void Drop(int id, const Range& range);
    // Clips the segment to the occupied columns; false when it misses them.
    bool Clip(const glm::vec3& origin, const glm::vec3& direction, float& start, float& end) const;

    float cellSize;
    std::unordered_map<std::uint64_t, std::vector<int>> cells;
    std::vector<Range> ranges;  // by id
    std::vector<int> large;
    // Occupied columns, grown only (a bound for clipping unbounded rays).
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
    std::size_t count = 0;
};

template <class Visit>
void SpatialGrid::Traverse(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           Visit&& visit) const
{
    float start = 0.0f, end = maxDistance;
    if (!Clip(origin, direction, start, end)) return;
    const glm::vec3 entry = origin + direction * start;
    int x = CellOf(entry.x), z = CellOf(entry.z);
    const int stepX = direction.x > 0.0f ? 1 : (direction.x < 0.0f ? -1 : 0);
    const int stepZ = direction.z > 0.0f ? 1 : (direction.z < 0.0f ? -1 : 0);
    const float inf = std::numeric_limits<float>::infinity();
    const auto boundary = [&](int cell, int step, float o, float d) {
        if (step == 0) return inf;
        const float edge = static_cast<float>(step > 0 ? cell + 1 : cell) * cellSize;
        return (edge - o) / d;
    };
    float nextX = boundary(x, stepX, origin.x, direction.x);
    float nextZ = boundary(z, stepZ, origin.z, direction.z);
    const float deltaX = stepX ? cellSize / std::abs(direction.x) : inf;
    const float deltaZ = stepZ ? cellSize / std::abs(direction.z) : inf;
    // Bounded by the occupied range, so a long ray never walks empty space for ever.
    for (;;) {
        const float exit = std::min({nextX, nextZ, end});
        if (x >= minX && x <= maxX && z >= minZ && z <= maxZ) {
            const auto it = cells.find(Key(x, z));
            static const std::vector<int> none;
            if (!visit(it != cells.end() ? it->second : none, exit)) return;
        }
        if (exit >= end) return;
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if ((stepX > 0 && x > maxX) || (stepX < 0 && x < minX) || (stepZ > 0 && z > maxZ) || (stepZ < 0 && z < minZ)) {
            return;
        }
    }
}

template <class Visit>
bool SpatialGrid::ForEachInBox(const glm::vec3& low, const glm::vec3& high, Visit&& visit) const
{
    Range range = RangeOf(Bounds{(low + high) * 0.5f, (high - low) * 0.5f});
    if (range.large) return false;
    range.x0 = std::max(range.x0, minX);
    range.z0 = std::max(range.z0, minZ);
    range.x1 = std::min(range.x1, maxX);
    range.z1 = std::min(range.z1, maxZ);
    const long long columns = static_cast<long long>(range.x1 - range.x0 + 1) * (range.z1 - range.z0 + 1);
    if (range.x1 >= range.x0 && range.z1 >= range.z0 && columns > static_cast<long long>(count) + 64) return false;
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            const auto it = cells.find(Key(x, z));
            if (it != cells.end()) visit(it->second);
        }
    }
    return true;
}

} // namespace Brasswick::Engine
