#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-aggro marker as "disabled"; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeDisableShow : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeDisableShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
