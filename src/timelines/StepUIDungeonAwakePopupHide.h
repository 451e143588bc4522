#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Closes the enemy-awakening panel; done at once. Without the panel nothing changes.
class StepUIDungeonAwakePopupHide : public Blackbox::Steps::Step {
public:
    StepUIDungeonAwakePopupHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
