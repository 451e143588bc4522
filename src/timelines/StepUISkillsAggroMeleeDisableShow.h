#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "disabled"; done at once. Shows the message
// on the bar when one is registered.
class StepUISkillsAggroMeleeDisableShow : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeDisableShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
