#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Switches off the battle's scene root (the battle manager's object), with the battle's camera,
// light and HUD under it; done at once.
class StepBattleHide : public Blackbox::Steps::Step {
public:
    StepBattleHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
