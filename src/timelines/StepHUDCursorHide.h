#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides world cursor number index (0 or 1); done at once. Here: it notes the call
// ("StepHUDCursorHide <index>"); the cursor comes with the world HUD work.
class StepHUDCursorHide : public Blackbox::Steps::Step {
public:
    StepHUDCursorHide() { SetInstant(); }

    StepHUDCursorHide& SetIndex(int value)
    {
        index = value;
        return *this;
    }

protected:
    void Start() override;
    void End() override {}

private:
    int index = 0;
};

} // namespace Cindral::Dungeon::Timelines
