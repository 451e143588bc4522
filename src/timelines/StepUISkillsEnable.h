#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Enables the skill bar's run-time buttons (all of them); done at once. It enables them on the
// bar when one is registered.
class StepUISkillsEnable : public Blackbox::Steps::Step {
public:
    StepUISkillsEnable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
