#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Ends a flying platform's move sound and plays its stop. Done at once; nothing once the platform is gone.
class StepFlyingPlatformMoveStop : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>> {
public:
    explicit StepFlyingPlatformMoveStop(Entities::FlyingPlatform* platform);

protected:
    void Start() override;
    bool Update(float /*deltaTime*/) override { return true; }
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
