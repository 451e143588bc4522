#pragma once

#include "timelines/StepNoted.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Shows the world marker warning that a move provokes opportunity attacks, at a position; done at
// once. Here: it notes the call.
class StepHUDMoveOpportunityShow : public StepNoted {
public:
    explicit StepHUDMoveOpportunityShow(glm::vec3 position) : StepNoted("StepHUDMoveOpportunityShow"), position(position) {}

    const glm::vec3& GetPosition() const { return position; }

private:
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Timelines
