#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Enables the skill bar's run-time buttons (all of them); done at once. It enables them on the
// bar.
class StepUISkillsEnable : public StepUIElement {
public:
    StepUISkillsEnable() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
