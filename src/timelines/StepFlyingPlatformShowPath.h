#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Timelines {

// Shows a flying platform's path effects. Here: it notes the platform's object.
class StepFlyingPlatformShowPath : public StepNoted {
public:
    explicit StepFlyingPlatformShowPath(Entities::FlyingPlatform* platform);
};

} // namespace Cindral::Dungeon::Timelines
