#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the mouse information panel; done at once. Here: it notes the call; the panel comes with
// the battle interface work.
class StepUIMouseInfoHide : public Blackbox::Steps::Step {
public:
    StepUIMouseInfoHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
