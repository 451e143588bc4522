#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-engagement message as "disabled"; done at once. Shows the message on
// the bar.
class StepUISkillsAggroMeleeDisableShow : public StepUIElement {
public:
    StepUISkillsAggroMeleeDisableShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
