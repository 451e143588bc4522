#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Asks the skill bar's run-time buttons to re-evaluate; done at once. It notes the call and
// refreshes the bar when one is registered.
class StepUISkillsRefreshSkills : public StepNoted {
public:
    StepUISkillsRefreshSkills() : StepNoted("StepUISkillsRefreshSkills") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
