#pragma once

#include "timelines/StepNoted.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// The landing vessel's arrival over the start room; it shows nothing and ends at once. Noted
// as "StepDorsalinDrop".
class StepDorsalinDrop : public StepNoted {
public:
    explicit StepDorsalinDrop(glm::vec3 position) : StepNoted("StepDorsalinDrop"), position(position) {}
    glm::vec3 GetPosition() const { return position; }

private:
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Timelines
