#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Disables the end-turn button's state button; done at once. It calls the registered
// UIBtnEndTurn (nothing without one).
class StepUIBtnTurnEndDisable : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndDisable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
