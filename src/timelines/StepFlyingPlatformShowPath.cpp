#include "timelines/StepFlyingPlatformShowPath.h"

#include "entities/FlyingPlatform.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformShowPath::StepFlyingPlatformShowPath(Entities::FlyingPlatform* platform)
    : StepNoted(std::string("StepFlyingPlatformShowPath ") +
                (platform && platform->GetGameObject() ? platform->GetGameObject()->Name() : "(none)"))
{
}

} // namespace Cindral::Dungeon::Timelines
