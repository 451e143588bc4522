#include "grid/AreaRange.h"

#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/BattleGameplayConfig.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace Cindral::Dungeon::Grids {

AreaRange::~AreaRange() = default;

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
    std::vector<GridNode*> result;
    result.reserve(grid.GetNodes().size());
    for (const auto& node : grid.GetNodes()) {
        bool inside = false;
        for (const glm::vec3& sample : node->GetInnerPoints()) {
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
    archive.Field("yConstraint", yConstraint);
    archive.Field("yConstraintRange", yConstraintRange);
}

} // namespace Cindral::Dungeon::Grids
