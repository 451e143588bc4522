#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Disables the skill bar's buttons (all of them); done at once. Here: it notes the call; the
// panel comes with the battle interface work.
class StepUISkillsDisable : public Blackbox::Steps::Step {
public:
    StepUISkillsDisable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
