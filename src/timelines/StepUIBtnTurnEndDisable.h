#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Disables the end-turn button; done at once. Here: it notes the call; the
// panel comes with the battle interface work.
class StepUIBtnTurnEndDisable : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndDisable() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
