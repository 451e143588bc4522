#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Lays a flying platform's next route on the floor anew. Done at once; nothing once the platform is gone.
class StepFlyingPlatformUpdatePath : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>> {
public:
    explicit StepFlyingPlatformUpdatePath(Entities::FlyingPlatform* platform);

protected:
    void Start() override;
    bool Update(float /*deltaTime*/) override { return true; }
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
