#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the meta bar, its menu button clickable, and the currency counter; done at once.
class StepUIMetaShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
