#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill information panel; done at once. Here: it notes the call.
class StepUISkillInfoHide : public Blackbox::Steps::Step {
public:
    StepUISkillInfoHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
