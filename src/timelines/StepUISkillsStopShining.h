#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the shine of the skill bar's buttons; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillsStopShining : public Blackbox::Steps::Step {
public:
    StepUISkillsStopShining() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
