#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Switches off the battle's scene root (the battle manager's object), with the battle's camera,
// light and HUD under it; done at once. Notes the call ("StepBattleHide").
class StepBattleHide : public StepNoted {
public:
    StepBattleHide() : StepNoted("StepBattleHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
