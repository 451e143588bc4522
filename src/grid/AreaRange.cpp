#include "grid/AreaRange.h"

#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/BattleGameplayConfig.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

namespace Cindral::Dungeon::Grids {

AreaRange::~AreaRange() = default;

void AreaRange::HoldContentRange(Brasswick::Engine::Archive& archive, ValueRangeFloat& value)
{
    // Non-finite ends never get here: the archive refuses them.
    const auto hold = [&archive](float end, const char* field) {
        const float held = std::clamp(end, 0.0f, kMaxRange);
        if (held != end) {
            archive.Warn(std::string("range.") + field + " " + std::to_string(end) + " is outside 0.." +
                         std::to_string(static_cast<int>(kMaxRange)) + ", held at " + std::to_string(held));
        }
        return held;
    };
    value.min = hold(value.min, "min");
    value.max = hold(value.max, "max");
}

void AreaRange::Initialize(RangeFunc function)
{
    GetRangeFunc = std::move(function);
}

AreaRange::ValueRangeFloat AreaRange::GetRange() const
{
    const ValueRangeFloat raw = GetRawRange();
    return GetRangeFunc ? GetRangeFunc(raw) : raw;
}

AreaRange::ValueRangeFloat AreaRange::GetRawRange() const
{
    return range.value_or(ValueRangeFloat{});
}

void AreaRange::SetRange(const ValueRangeFloat& value)
{
    range = value;
}

void AreaRange::SetYConstraint(const ValueRangeFloat& value)
{
    yConstraint = true;
    yConstraintRange = value;
}

bool AreaRange::InRing(const glm::vec3& origin, const glm::vec3& point, const ValueRangeFloat* effectiveRange) const
{
    const ValueRangeFloat effective = effectiveRange ? *effectiveRange : GetRange();
    const float distance = Exploration::BattleGameplayConfig::GetDistance(origin, point);
    if (distance < effective.Min() || distance > effective.Max()) return false;
    if (yConstraint) {
        const float height = point.y - origin.y;
        if (height < yConstraintRange.Min() || height > yConstraintRange.Max()) return false;
    }
    return true;
}

bool AreaRange::InSector(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                         const ValueRangeFloat* effectiveRange, bool snap, double halfAngle) const
{
    if (!InRing(origin, point, effectiveRange)) return false;
    // atan2 of the cross and dot products in double: acos in single precision is off by 0.05
    // degrees near 1 degree, enough to move a line's boundary.
    const glm::dvec3 a(Snapped(origin, lookAt, snap) - origin);
    const glm::dvec3 b(point - origin);
    if (glm::dot(a, a) == 0.0 || glm::dot(b, b) == 0.0) return true;
    const double angle = std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * (180.0 / std::numbers::pi);
    return angle <= halfAngle;
}

glm::vec3 AreaRange::Snapped(const glm::vec3& origin, const glm::vec3& lookAt, bool snap)
{
    return snap ? glm::vec3(lookAt.x, origin.y, lookAt.z) : lookAt;
}

std::vector<GridNode*> AreaRange::GetNodes(const Grid& grid, const glm::vec3& origin, const glm::vec3& lookAtIn,
                                           std::span<const NodeExclusion> exclusions,
                                           const ValueRangeFloat* effectiveRange) const
{
    const glm::vec3 lookAt = NodesLookAt(origin, lookAtIn);
    const ValueRangeFloat effective = effectiveRange ? *effectiveRange : GetRange();
    // Every shape lies inside its ring: a point well beyond the outer distance (a whole unit past
    // it, far more than the flooring to 0.1 can take back) is out without asking the shape.
    const float reach = effective.Max() + 1.0f;
    const bool bounded = effective.Max() >= 0.0f && std::isfinite(reach);
    const float reachSquared = reach * reach;
    // A cell's inner points sit within the grid's inner-point factor of its centre on x and z,
    // the same for every cell of the grid: a centre that far past the reach rules out all five.
    bool cellBounded = false;
    float cellReachSquared = 0.0f;
    if (const auto cells = grid.GetNodes(); bounded && cells.begin() != cells.end()) {
        const GridNode* first = *cells.begin();
        const float f = std::abs(first->GetInnerPoints()[1].x - first->Position().x);
        const float cellReach = reach + 1.5f * f;
        cellBounded = std::isfinite(cellReach);
        cellReachSquared = cellReach * cellReach;
    }
    std::vector<GridNode*> result;
    result.reserve(grid.GetNodes().size());
    for (const auto& node : grid.GetNodes()) {
        if (cellBounded) {
            const glm::vec3 centre = node->Position();
            const float cx = centre.x - origin.x;
            const float cz = centre.z - origin.z;
            if (cx * cx + cz * cz > cellReachSquared) continue;
        }
        bool inside = false;
        for (const glm::vec3& sample : node->GetInnerPoints()) {
            const float dx = sample.x - origin.x;
            const float dz = sample.z - origin.z;
            if (bounded && dx * dx + dz * dz > reachSquared) continue;
            // Cells are chosen in the origin's horizontal plane.
            if (InArea(origin, lookAt, glm::vec3(sample.x, origin.y, sample.z), &effective)) {
                inside = true;
                break;
            }
        }
        if (!inside) continue;
        bool excluded = false;
        for (const NodeExclusion& exclusion : exclusions) {
            if (exclusion && exclusion(*node)) {
                excluded = true;
                break;
            }
        }
        if (!excluded) result.push_back(node);
    }
    return result;
}

void AreaRange::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("offsetPosition", offsetPosition);
    archive.Field("range", range);
    if (range && archive.ReadsContentFile()) HoldContentRange(archive, *range);
    archive.Field("yConstraint", yConstraint);
    archive.Field("yConstraintRange", yConstraintRange);
}

} // namespace Cindral::Dungeon::Grids
