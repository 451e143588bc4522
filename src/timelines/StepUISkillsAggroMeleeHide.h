#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar's melee-engagement message; done at once. Hides the message on the bar when
// one is registered.
class StepUISkillsAggroMeleeHide : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
