#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Brings up the registered mission-end dialog (UIExploEventEnd) ahead of its page (nothing
// without one); done at once.
class StepUIDungeonEventEndShow : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventEndShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
