#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration control bar with the number of the mission's canticles left on its
// canticle button and the enemy's initiative on its gauge; done in its first frame.
class StepUIExploControlShow : public StepUIElement {
public:
    // The mission's canticles minus those already used; never below 0.
    static int CanticlesLeft();

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
