#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Shapes {

class IShape;
class IShapeArea;

class ShapeUtils {
public:
    // True as soon as one outline vertex of the area passes the test of the data's kind
    // (circle, cone or ring; other kinds never pass). The centre is taken as given: the data's
    // offset is not added.
    static bool InArea(const IShape& data, const glm::vec3& center, const glm::vec3& lookAt, const IShapeArea& area);
};

} // namespace Cindral::Shapes
