#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Hides a flying platform's path effects. Here: it notes the platform's object.
class StepFlyingPlatformHidePath : public StepNoted {
public:
    explicit StepFlyingPlatformHidePath(Entities::FlyingPlatform* platform);
};

} // namespace Cindral::Dungeon::Timelines
