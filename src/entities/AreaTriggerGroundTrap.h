#pragma once

#include "entities/AreaTrigger.h"
#include "entities/INodeAwakable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// A trigger zone laid as a trap on the floor, in its least form: the zone and its data, an awake
// flag the awakening gauge sets, and its idle particles switched on and off by its timeline steps.
class AreaTriggerGroundTrap : public AreaTrigger, public virtual INodeAwakable {
public:
    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override { awake = value; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return AreaTrigger::GetAwakeLevel(); }
    // The particles follow the awake state on the timeline.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override;

    // Switch the idle particles on, off.
    void Activate() { particlesShown = true; }
    void Deactivate() { particlesShown = false; }
    bool AreParticlesShown() const { return particlesShown; }

private:
    bool awake = false;
    bool particlesShown = false;
};

} // namespace Cindral::Dungeon::Entities
