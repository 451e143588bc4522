#pragma once

#include "timelines/StepHUDShapeShow.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::Timelines {

// The movement-area shape: shown as `StepHUDShapeShow` does, then its mesh grows in from
// nothing (0.1 s, out-expo, after 0.25 s) and, for a grid-laid shape, the centre of its cells'
// bounding box, as a fraction of the box, is passed to its material as "_CircleOffset"; done at
// once, the growth runs on by itself.
class StepHUDShapeMovementShow : public StepHUDShapeShow {
public:
    static constexpr float GROW_DELAY = 0.25f;
    static constexpr float GROW_SECONDS = 0.1f;

    using StepHUDShapeShow::StepHUDShapeShow;

    // The offset of cells whose first two components are `nodes`: per axis (min + size / 2) /
    // size, and 0 on an axis the cells do not spread along (or with no cells).
    static glm::vec2 CircleOffset(const std::vector<glm::vec3>& nodes);

protected:
    bool Play(Entities::NodeHUD& world) override;
};

} // namespace Cindral::Dungeon::Timelines
