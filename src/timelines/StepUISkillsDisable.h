#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Disables the skill bar's run-time buttons (all of them); done at once. It disables them on the
// bar.
class StepUISkillsDisable : public StepUIElement {
public:
    StepUISkillsDisable() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
