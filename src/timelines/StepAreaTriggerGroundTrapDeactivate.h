#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Entities {
class AreaTriggerGroundTrap;
}

namespace Cindral::Dungeon::Timelines {

// Switches a ground trap's idle particles off when it plays; done at once. Here: it also notes
// "StepAreaTriggerGroundTrapDeactivate <trap object>"; the particles come with the area-trigger work.
class StepAreaTriggerGroundTrapDeactivate : public StepNoted {
public:
    explicit StepAreaTriggerGroundTrapDeactivate(Entities::AreaTriggerGroundTrap* trap);

    Entities::AreaTriggerGroundTrap* GetTrap() const { return trap.Get(); }

protected:
    void Start() override;

private:
    // The trap may go with its room before the step plays.
    Brasswick::Engine::ObjectRef<Entities::AreaTriggerGroundTrap> trap;
};

} // namespace Cindral::Dungeon::Timelines
