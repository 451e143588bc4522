#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Fades a flying platform's move sound out and plays its stop (FlyingPlatform::StopMove). Done in its first frame; a
// platform gone by then is one error and done on the next frame.
class StepFlyingPlatformMoveStop : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>> {
public:
    explicit StepFlyingPlatformMoveStop(Entities::FlyingPlatform* platform);

    Entities::FlyingPlatform* GetPlatform() const { return item.Get(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
