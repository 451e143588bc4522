#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "disabled"; done at once. It notes the call
// and shows the message on the bar when one is registered.
class StepUISkillsAggroMeleeDisableShow : public StepNoted {
public:
    StepUISkillsAggroMeleeDisableShow() : StepNoted("StepUISkillsAggroMeleeDisableShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
