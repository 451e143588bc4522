#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the shine of the skill bar's slot frames; done at once. It notes the call and stops the
// bar's shine when one is registered.
class StepUISkillsStopShining : public StepNoted {
public:
    StepUISkillsStopShining() : StepNoted("StepUISkillsStopShining") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
