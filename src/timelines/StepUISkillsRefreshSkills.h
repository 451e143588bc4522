#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Asks the skill bar's run-time buttons to re-evaluate; done at once. Refreshes the bar.
class StepUISkillsRefreshSkills : public StepUIElement {
public:
    StepUISkillsRefreshSkills() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
