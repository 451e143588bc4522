#pragma once

#include "timelines/StepAreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

// Switches a ground trap's idle particles on when it plays.
class StepAreaTriggerGroundTrapActivate : public StepAreaTriggerGroundTrap {
public:
    explicit StepAreaTriggerGroundTrapActivate(Entities::AreaTriggerGroundTrap* trap)
        : StepAreaTriggerGroundTrap(trap)
    {
    }

protected:
    void Play(Entities::AreaTriggerGroundTrap& live) override;
};

} // namespace Cindral::Dungeon::Timelines
