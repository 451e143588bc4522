#include "grid/GridConfigSquare.h"

#include "grid/IGridNodeDirection.h"

namespace Cindral::Dungeon::Grids {

namespace {

class Direction final : public IGridNodeDirection {
public:
    constexpr Direction(int dx, int dz, float angle) : dx(dx), dz(dz), angle(angle) {}
    glm::ivec3 GetOffset() const override { return {dx, 0, dz}; }
    float GetAngle() const override { return angle; }

private:
    int dx;
    int dz;
    float angle;
};

// Constant-initialised, so the references below are usable from any other static's set-up.
constinit const Direction kRight{1, 0, 0.0f};
constinit const Direction kTopRight{1, 1, 45.0f};
constinit const Direction kTop{0, 1, 90.0f};
constinit const Direction kTopLeft{-1, 1, 135.0f};
constinit const Direction kLeft{-1, 0, 180.0f};
constinit const Direction kBottomLeft{-1, -1, 225.0f};
constinit const Direction kBottom{0, -1, 270.0f};
constinit const Direction kBottomRight{1, -1, 315.0f};

} // namespace

const IGridNodeDirection& GridConfigSquare::top = kTop;
const IGridNodeDirection& GridConfigSquare::topLeft = kTopLeft;
const IGridNodeDirection& GridConfigSquare::topRight = kTopRight;
const IGridNodeDirection& GridConfigSquare::right = kRight;
const IGridNodeDirection& GridConfigSquare::left = kLeft;
const IGridNodeDirection& GridConfigSquare::bottom = kBottom;
const IGridNodeDirection& GridConfigSquare::bottomLeft = kBottomLeft;
const IGridNodeDirection& GridConfigSquare::bottomRight = kBottomRight;
constinit const std::array<const IGridNodeDirection*, 8> GridConfigSquare::directions{
    &kTop, &kRight, &kBottom, &kLeft, &kTopLeft, &kTopRight, &kBottomLeft, &kBottomRight};

} // namespace Cindral::Dungeon::Grids
