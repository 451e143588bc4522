#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "will be disabled"; done at once. Shows the
// message on the bar when one is registered.
class StepUISkillsAggroMeleeWillDisableShow : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeWillDisableShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
