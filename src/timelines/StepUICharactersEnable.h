#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Enables the character bar's buttons (all of them); done at once. Here: it notes the call.
class StepUICharactersEnable : public Blackbox::Steps::Step {
public:
    StepUICharactersEnable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
