#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Grids {

// A step from a cell towards one of its eight neighbours. Directions are singletons
// (GridConfigSquare) and compare by identity.
class IGridNodeDirection {
public:
    virtual ~IGridNodeDirection() = default;
    // Whole cells (x, 0, z).
    virtual glm::ivec3 GetOffset() const = 0;
    // Degrees, 0 along +x, counting anticlockwise towards +z (top).
    virtual float GetAngle() const = 0;
};

} // namespace Cindral::Dungeon::Grids
