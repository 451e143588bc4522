#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Refreshes the skill bar's buttons; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillsRefreshSkills : public Blackbox::Steps::Step {
public:
    StepUISkillsRefreshSkills() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
