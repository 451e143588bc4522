#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Asks the skill bar's run-time buttons to re-evaluate; done at once. Refreshes the bar when one
// is registered.
class StepUISkillsRefreshSkills : public Blackbox::Steps::Step {
public:
    StepUISkillsRefreshSkills() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
