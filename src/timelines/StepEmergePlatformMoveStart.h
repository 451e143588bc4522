#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Timelines {

// Starts an emerging platform's rise sounds (EmergePlatform::StartMove). Done in its first frame; a
// platform gone by then is one error and done on the next frame.
class StepEmergePlatformMoveStart : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::EmergePlatform>> {
public:
    explicit StepEmergePlatformMoveStart(Entities::EmergePlatform* platform);

    Entities::EmergePlatform* GetPlatform() const { return item.Get(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
