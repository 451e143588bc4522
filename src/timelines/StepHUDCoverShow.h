#pragma once

#include "timelines/StepHUDMark.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {
class IGridNodeDirection;
}

namespace Cindral::Dungeon::Timelines {

// Shows the world HUD's cover icons at a position, one per covered side (top, left, bottom,
// right); done at once.
class StepHUDCoverShow : public StepHUDMark {
public:
    using Directions = std::vector<const Grids::IGridNodeDirection*>;

    StepHUDCoverShow(glm::vec3 position, Directions coverNodes);

    const glm::vec3& GetPosition() const { return position; }
    const Directions& GetCoverNodes() const { return coverNodes; }

protected:
    void Start() override;

private:
    glm::vec3 position;
    Directions coverNodes;
};

} // namespace Cindral::Dungeon::Timelines
