#include "timelines/StepFlyingPlatformHidePath.h"

#include "entities/FlyingPlatform.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformHidePath::StepFlyingPlatformHidePath(Entities::FlyingPlatform* platform)
    : StepNoted(std::string("StepFlyingPlatformHidePath ") +
                (platform && platform->GetGameObject() ? platform->GetGameObject()->Name() : "(none)"))
{
}

} // namespace Cindral::Dungeon::Timelines
