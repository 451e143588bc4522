#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-aggro marker as "will be disabled"; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeWillDisableShow : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeWillDisableShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
