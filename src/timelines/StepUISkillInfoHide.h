#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill tooltip; done at once.
class StepUISkillInfoHide : public StepUIElement {
public:
    StepUISkillInfoHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
