#include "entities/BarrierSpanLayout.h"

namespace Cindral::Dungeon::Entities {

BarrierSpanLayout BarrierSpanLayout::ForBarrier(int space)
{
    const float s = static_cast<float>(space);
    const bool even = space % 2 == 0;
    BarrierSpanLayout layout;
    layout.colliderX = even ? 0.5f : 0.0f;
    const float e = even ? s * 0.5f + 1.5f : s * 0.5f + 1.0f;
    const float d = even ? (s - 1.0f) * -0.5f : -s * 0.5f;
    layout.rightFenceX = e;
    layout.leftFenceX = d - 1.0f;
    layout.colliderScaleX = s + 3.0f;
    layout.laserX = layout.leftFenceX + 1.0f;
    layout.laserEndX = (e - 1.0f) - d;
    return layout;
}

BarrierSpanLayout BarrierSpanLayout::ForWall(int space)
{
    const float s = static_cast<float>(space);
    const bool even = space % 2 == 0;
    BarrierSpanLayout layout;
    layout.colliderX = layout.obstacleX = even ? 0.5f : 0.0f;
    const float e = even ? s * 0.5f + 1.0f : s * 0.5f + 0.5f;
    const float d = even ? (s - 1.0f) * -0.5f : -s * 0.5f;
    layout.rightFenceX = e;
    layout.leftFenceX = d - 0.5f;
    layout.obstacleScaleX = s;
    layout.colliderScaleX = s + 2.0f;
    layout.laserX = layout.leftFenceX + 0.5f;
    layout.laserEndX = (e - 0.5f) - d;
    return layout;
}

} // namespace Cindral::Dungeon::Entities
