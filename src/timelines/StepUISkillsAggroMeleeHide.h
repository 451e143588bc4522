#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar's melee-engagement message; done at once. It notes the call and hides the
// message on the bar when one is registered.
class StepUISkillsAggroMeleeHide : public StepNoted {
public:
    StepUISkillsAggroMeleeHide() : StepNoted("StepUISkillsAggroMeleeHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
