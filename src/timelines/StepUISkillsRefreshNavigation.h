#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Sets the gamepad links of the buff list's rows again; done at once.
class StepUISkillsRefreshNavigation : public StepUIElement {
public:
    StepUISkillsRefreshNavigation() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
