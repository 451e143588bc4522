#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the battle list of the objectives panel (the latest started objective); done in its first frame.
class StepUIObjectivesRefreshBattle : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
