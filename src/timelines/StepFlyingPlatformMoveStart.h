#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Starts a flying platform's move sound. Done at once; nothing once the platform is gone.
class StepFlyingPlatformMoveStart : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>> {
public:
    explicit StepFlyingPlatformMoveStart(Entities::FlyingPlatform* platform);

protected:
    void Start() override;
    bool Update(float /*deltaTime*/) override { return true; }
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
