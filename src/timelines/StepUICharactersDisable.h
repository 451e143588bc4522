#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Disables the character bar's buttons (all of them); done at once. Here: it notes the call.
class StepUICharactersDisable : public Blackbox::Steps::Step {
public:
    StepUICharactersDisable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
