#pragma once

#include "blackbox/Step.h"


namespace Cindral::Dungeon::Timelines {

// Hides the enemy-activity banner of the turn bar; done at once. Here: it notes
// the call; the banner comes with the battle interface work.
class StepUITurnVexilHide : public Blackbox::Steps::Step {
public:
    StepUITurnVexilHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}

};

} // namespace Cindral::Dungeon::Timelines
