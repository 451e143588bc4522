#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Puts the battle screen's canticle button on the screen; done at once.
class StepUIBtnCanticleShow : public StepUIElement {
public:
    StepUIBtnCanticleShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
