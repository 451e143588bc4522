#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Clears the reward display of the event panel; done at once. Here: it notes the call
// ("StepUIDungeonEventDialogCleanReward").
class StepUIDungeonEventDialogCleanReward : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventDialogCleanReward() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
