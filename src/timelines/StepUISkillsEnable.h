#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Enables the skill bar's buttons (all of them); done at once. Here: it notes the call; the
// panel comes with the battle interface work.
class StepUISkillsEnable : public Blackbox::Steps::Step {
public:
    StepUISkillsEnable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
