#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Timelines {

// Ends an emerging platform's rise sounds and plays its stop. Done at once; nothing once the platform is gone.
class StepEmergePlatformMoveStop : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::EmergePlatform>> {
public:
    explicit StepEmergePlatformMoveStop(Entities::EmergePlatform* platform);

protected:
    void Start() override;
    bool Update(float /*deltaTime*/) override { return true; }
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
