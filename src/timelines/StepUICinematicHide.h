#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Takes the cinematic letterbox bars out (they shrink on after the step); done at once.
class StepUICinematicHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
