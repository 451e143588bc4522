#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar's melee-engagement message; done at once. Hides the message on the bar.
class StepUISkillsAggroMeleeHide : public StepUIElement {
public:
    StepUISkillsAggroMeleeHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
