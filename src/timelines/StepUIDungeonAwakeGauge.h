#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::UI {
class UIAwakeLevel;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps on the awakening gauge held by the common screen container (its
// "awakeLevel"). A missing container, or one whose gauge is unset, is the missing-screen error.
class StepUIDungeonAwakeGauge : public StepUIElement {
protected:
    // The gauge, or null after the error.
    UI::UIAwakeLevel* Gauge();
};

} // namespace Cindral::Dungeon::Timelines
