#include "grid/GridConfigDefault.h"

#include "grid/GridConfigSquare.h"
#include "grid/IGridNodeDirection.h"

#include <cmath>

namespace Cindral::Dungeon::Grids {

namespace {

// Angles are compared on this grid of degrees: a step meant to lie on a sector boundary, made
// of floats, lands on it rather than a hair to either side.
constexpr double kAngleStep = 1e-4;

double Snap(double degrees)
{
    return std::round(degrees / kAngleStep) * kAngleStep;
}

bool InSector(double angle, double centre, double half)
{
    return angle > Snap(centre - half) && angle <= Snap(centre + half);
}

} // namespace

std::span<const IGridNodeDirection* const> GridConfigDefault::GetAvailableDirection() const
{
    return GridConfigSquare::directions;
}

const IGridNodeDirection& GridConfigDefault::GetDirection(const glm::vec3& from, const glm::vec3& to) const
{
    const double vx = static_cast<double>(to.x) - from.x;
    const double vy = static_cast<double>(to.y) - from.y;
    const double vz = static_cast<double>(to.z) - from.z;
    // The unsigned angle to +x; a zero step counts as along +x.
    const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    double a = 0.0;
    if (length > 0.0) {
        a = std::atan2(std::sqrt(vy * vy + vz * vz), vx) * 180.0 / 3.14159265358979323846;
    }
    // Both formulas shift by 180 so that right sits at 180, away from the wrap at 0 and 360.
    const double b = Snap(vz >= 0.0 ? a + 180.0 : 180.0 - a);
    const std::span<const IGridNodeDirection* const> available = GetAvailableDirection();
    const double half = 360.0 / static_cast<double>(available.size()) / 2.0;
    for (const IGridNodeDirection* direction : available) {
        const double d = static_cast<double>(direction->GetAngle()) + 180.0;
        if (InSector(b, d, half) || InSector(Snap(b + 360.0), d, half) || InSector(Snap(b - 360.0), d, half)) {
            return *direction;
        }
    }
    return GridConfigSquare::right;
}

} // namespace Cindral::Dungeon::Grids
