#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the weapon-spirit panel; done at once. Here: it notes the call.
class StepUIVessantHide : public Blackbox::Steps::Step {
public:
    StepUIVessantHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
