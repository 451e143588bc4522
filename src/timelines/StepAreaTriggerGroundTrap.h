#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class AreaTriggerGroundTrap;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that act on a ground trap when they play; done at once. Here: each also notes
// "<step class> <trap object>".
class StepAreaTriggerGroundTrap : public StepNoted {
public:
    Entities::AreaTriggerGroundTrap* GetTrap() const { return trap.Get(); }

protected:
    StepAreaTriggerGroundTrap(const std::string& kind, Entities::AreaTriggerGroundTrap* trap);

    // The trap may go with its room before the step plays.
    Brasswick::Engine::ObjectRef<Entities::AreaTriggerGroundTrap> trap;
};

} // namespace Cindral::Dungeon::Timelines
