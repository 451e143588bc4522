#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class AreaTriggerGroundTrap;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that act on a ground trap when they play; done at once.
class StepAreaTriggerGroundTrap : public Blackbox::Steps::Step {
public:
    Entities::AreaTriggerGroundTrap* GetTrap() const { return trap.Get(); }

protected:
    explicit StepAreaTriggerGroundTrap(Entities::AreaTriggerGroundTrap* trap);

    void End() override {}

    // The trap may go with its room before the step plays.
    Brasswick::Engine::ObjectRef<Entities::AreaTriggerGroundTrap> trap;
};

} // namespace Cindral::Dungeon::Timelines
