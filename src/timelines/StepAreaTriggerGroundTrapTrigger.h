#pragma once

#include "timelines/StepAreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

// Plays a ground trap's action particles: the trap has fired.
class StepAreaTriggerGroundTrapTrigger : public StepAreaTriggerGroundTrap {
public:
    explicit StepAreaTriggerGroundTrapTrigger(Entities::AreaTriggerGroundTrap* trap)
        : StepAreaTriggerGroundTrap(trap)
    {
    }

protected:
    void Play(Entities::AreaTriggerGroundTrap& live) override;
};

} // namespace Cindral::Dungeon::Timelines
