#pragma once

#include "timelines/StepAreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

// Switches a ground trap's idle particles off when it plays.
class StepAreaTriggerGroundTrapDeactivate : public StepAreaTriggerGroundTrap {
public:
    explicit StepAreaTriggerGroundTrapDeactivate(Entities::AreaTriggerGroundTrap* trap)
        : StepAreaTriggerGroundTrap(trap)
    {
    }

protected:
    void Play(Entities::AreaTriggerGroundTrap& live) override;
};

} // namespace Cindral::Dungeon::Timelines
