#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the shine of the skill bar's slot frames; done at once. Stops the bar's shine when one is
// registered.
class StepUISkillsStopShining : public Blackbox::Steps::Step {
public:
    StepUISkillsStopShining() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
