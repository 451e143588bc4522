#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "will be disabled"; done at once. It notes the
// call and shows the message on the bar when one is registered.
class StepUISkillsAggroMeleeWillDisableShow : public StepNoted {
public:
    StepUISkillsAggroMeleeWillDisableShow() : StepNoted("StepUISkillsAggroMeleeWillDisableShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
