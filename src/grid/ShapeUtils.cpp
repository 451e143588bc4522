/*
 * Tests an area's outline vertices against a circle, cone or ring, handing each vertex to the
 * check of the matching data class. Only the cone check uses lookAt.
 */
#include "grid/ShapeUtils.h"

#include "grid/IShapeArea.h"
#include "grid/ShapeDataCircle.h"
#include "grid/ShapeDataCone.h"
#include "grid/ShapeDataRing.h"

namespace Cindral::Shapes {

bool ShapeUtils::InArea(const IShape& data, const glm::vec3& center, const glm::vec3& lookAt, const IShapeArea& area)
{
    const auto* circle = dynamic_cast<const IShapeCircle*>(&data);
    const auto* cone = dynamic_cast<const IShapeCone*>(&data);
    const auto* ring = dynamic_cast<const IShapeRing*>(&data);
    // Other kinds leave before the outline is asked for.
    if (!circle && !cone && !ring) return false;
    for (const glm::vec3& vertex : area.GetOutlineVertices()) {
        if (circle) {
            if (ShapeDataCircle::InArea(*circle, center, vertex)) return true;
        } else if (cone) {
            if (ShapeDataCone::InArea(*cone, center, lookAt, vertex)) return true;
        } else if (ShapeDataRing::InArea(*ring, center, vertex)) {
            return true;
        }
    }
    // An area with no outline vertices also ends here.
    return false;
}

} // namespace Cindral::Shapes
