#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Switches on the battle's scene root (the battle manager's object); done at once.
class StepBattleShow : public Blackbox::Steps::Step {
public:
    StepBattleShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
