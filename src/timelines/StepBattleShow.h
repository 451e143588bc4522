#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Switches on the battle's scene root (the battle manager's object); done at once. Notes the
// call ("StepBattleShow").
class StepBattleShow : public StepNoted {
public:
    StepBattleShow() : StepNoted("StepBattleShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
