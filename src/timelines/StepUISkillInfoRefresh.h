#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Reads the shown skill tooltip's texts again; done at once.
class StepUISkillInfoRefresh : public StepUIElement {
public:
    StepUISkillInfoRefresh() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
