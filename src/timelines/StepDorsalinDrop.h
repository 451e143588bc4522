#pragma once

#include "blackbox/Step.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// The landing vessel's arrival over the start room, queued each time the exploration is shown;
// it shows nothing and is done in its first frame. The start position is given, not kept.
class StepDorsalinDrop : public Blackbox::Steps::Step {
public:
    explicit StepDorsalinDrop(glm::vec3 /*startPos*/) { SetInstant(); }

protected:
    void Start() override {}
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
