#pragma once

#include "grid/IGridNodeDirection.h"

namespace Cindral::Dungeon::Grids {

// One of the eight steps of the square grid. Each step is its own class with one instance,
// made by GridConfigSquare; the offset is a static of the class.
template <int DX, int DZ, int ANGLE>
class GridDirection final : public IGridNodeDirection {
public:
    static constexpr glm::ivec3 offset{DX, 0, DZ};

    glm::ivec3 GetOffset() const override { return offset; }
    float GetAngle() const override { return static_cast<float>(ANGLE); }
};

using GridDirectionRight = GridDirection<1, 0, 0>;
using GridDirectionTopRight = GridDirection<1, 1, 45>;
using GridDirectionTop = GridDirection<0, 1, 90>;
using GridDirectionTopLeft = GridDirection<-1, 1, 135>;
using GridDirectionLeft = GridDirection<-1, 0, 180>;
using GridDirectionBottomLeft = GridDirection<-1, -1, 225>;
using GridDirectionBottom = GridDirection<0, -1, 270>;
using GridDirectionBottomRight = GridDirection<1, -1, 315>;

} // namespace Cindral::Dungeon::Grids
