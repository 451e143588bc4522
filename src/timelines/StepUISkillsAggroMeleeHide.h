#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar's melee-aggro marker; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeHide : public Blackbox::Steps::Step {
public:
    StepUISkillsAggroMeleeHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
