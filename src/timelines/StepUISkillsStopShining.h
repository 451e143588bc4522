#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Stops the shine of the skill bar's slot frames; done at once. Stops the bar's shine.
class StepUISkillsStopShining : public StepUIElement {
public:
    StepUISkillsStopShining() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
