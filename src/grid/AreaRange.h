#pragma once

#include "framework/Utils/ValueRange.h"
#include "platform/serialization/Serializable.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Cindral::Dungeon::Grids {

class Grid;
class GridNode;

// The shape a target search, a preview, an aura or a shield looks in: a ring of distances around
// an origin (circle), opened towards a look-at point (cone) or narrowed to a degree (line).
// Distances are the game's: straight 3D distance floored to a multiple of 0.1.
class AreaRange : public Brasswick::Engine::Serializable {
public:
    using ValueRangeFloat = Brasswick::Utils::ValueRangeFloat;
    // Turns the raw range into the one a query uses; applied at every query.
    using RangeFunc = std::function<ValueRangeFloat(const ValueRangeFloat&)>;
    // True drops the cell from GetNodes.
    using NodeExclusion = std::function<bool(const GridNode&)>;

    ~AreaRange() override;

    // The farthest a skill's range may reach in content: a battle room is some 20 units across,
    // its diagonal under 30, so no distance in a fight is longer. A distance is never negative.
    // An authored end outside 0..kMaxRange is held inside it, with a warning naming the field.
    static constexpr float kMaxRange = 50.0f;

    // Zero when built in code; no rule reads it.
    glm::vec3 offsetPosition{0.0f};
    // Content for areas held by skills; absent for areas built in code, whose range function
    // supplies the range.
    std::optional<ValueRangeFloat> range;
    bool yConstraint = false;
    // Bounds of the point's height above the origin, when yConstraint is set.
    ValueRangeFloat yConstraintRange;
    RangeFunc GetRangeFunc;

    void Initialize(RangeFunc function);
    // The range function applied to the raw range when set, else the raw range (0..0 when
    // there is none).
    ValueRangeFloat GetRange() const;
    ValueRangeFloat GetRawRange() const;
    void SetRange(const ValueRangeFloat& value);
    glm::vec3 GetOffsetPosition() const { return offsetPosition; }
    void SetYConstraint(const ValueRangeFloat& value);
    bool HasYConstraint() const { return yConstraint; }
    const ValueRangeFloat& GetYConstraint() const { return yConstraintRange; }

    // Whether `point` is inside, seen from `origin` towards `lookAt`; no range means GetRange.
    // Every shape keeps to its ring (InRing): GetNodes counts on it.
    virtual bool InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                        const ValueRangeFloat* effectiveRange = nullptr) const = 0;
    // The grid's cells inside the area and not excluded, each once, in the grid's order: a cell
    // is taken when one of its inner points, at the origin's height, is InArea, and no exclusion
    // test drops it (they are tried in order). The range is resolved once per query.
    virtual std::vector<GridNode*> GetNodes(const Grid& grid, const glm::vec3& origin, const glm::vec3& lookAt,
                                            std::span<const NodeExclusion> exclusions = {},
                                            const ValueRangeFloat* effectiveRange = nullptr) const;

    // "offsetPosition", "range", "yConstraint", "yConstraintRange"; shapes add theirs.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    static void HoldContentRange(Brasswick::Engine::Archive& archive, ValueRangeFloat& value);
    // The part every shape shares: the floored distance within the range, then the height
    // bounds when set.
    bool InRing(const glm::vec3& origin, const glm::vec3& point, const ValueRangeFloat* effectiveRange) const;
    // InRing, then the unsigned angle between the look-at direction (levelled when `snap` is set)
    // and the point's direction at most `halfAngle` degrees; a zero-length direction counts as 0.
    bool InSector(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                  const ValueRangeFloat* effectiveRange, bool snap, double halfAngle) const;
    // The look-at point at the origin's height when `snap` is set.
    static glm::vec3 Snapped(const glm::vec3& origin, const glm::vec3& lookAt, bool snap);
    // The look-at point GetNodes hands to InArea; shapes that level it override.
    virtual glm::vec3 NodesLookAt(const glm::vec3& /*origin*/, const glm::vec3& lookAt) const { return lookAt; }
};

} // namespace Cindral::Dungeon::Grids
