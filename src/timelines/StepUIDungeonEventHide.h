#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the event dialog; done at once. It calls the registered UIExploEvent (nothing without
// one).
class StepUIDungeonEventHide : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
