#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "will be disabled"; done at once. Shows the
// message on the bar.
class StepUISkillsAggroMeleeWillDisableShow : public StepUIElement {
public:
    StepUISkillsAggroMeleeWillDisableShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
