#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Unfocuses every button of the skill bar; done at once. Blurs the bar.
class StepUISkillBlur : public StepUIElement {
public:
    StepUISkillBlur() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
