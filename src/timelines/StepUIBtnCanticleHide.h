#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Takes the battle screen's canticle button off the screen; done at once.
class StepUIBtnCanticleHide : public StepUIElement {
public:
    StepUIBtnCanticleHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
