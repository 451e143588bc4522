#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Kept for the callers that mark where the party row comes into view: the row is shown by its
// enabling, so this changes nothing; done at once.
class StepUICharactersShow : public Blackbox::Steps::Step {
public:
    StepUICharactersShow() { SetInstant(); }

protected:
    void Start() override {}
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
