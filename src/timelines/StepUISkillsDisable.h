#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Disables the skill bar's run-time buttons (all of them); done at once. It disables them on the
// bar when one is registered.
class StepUISkillsDisable : public Blackbox::Steps::Step {
public:
    StepUISkillsDisable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
