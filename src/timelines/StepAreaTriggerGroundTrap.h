#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class AreaTriggerGroundTrap;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that act on a ground trap when they play. Done in their first frame; a trap
// gone by then (with its room) is one error and done on the next frame.
class StepAreaTriggerGroundTrap : public Blackbox::Steps::Step {
public:
    Entities::AreaTriggerGroundTrap* GetTrap() const { return trap.Get(); }

protected:
    explicit StepAreaTriggerGroundTrap(Entities::AreaTriggerGroundTrap* trap);

    void Start() final;
    bool Update(float deltaTime) override;
    void End() override {}

    // The trap's call.
    virtual void Play(Entities::AreaTriggerGroundTrap& live) = 0;

private:
    Brasswick::Engine::ObjectRef<Entities::AreaTriggerGroundTrap> trap;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
