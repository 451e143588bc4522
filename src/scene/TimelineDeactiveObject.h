#pragma once

#include "scene/TimelineObjectsSwitch.h"

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it deactivates every
// object of "objects" (paths); nothing without the list.
class TimelineDeactiveObject : public TimelineObjectsSwitch {
public:
    TimelineDeactiveObject() : TimelineObjectsSwitch(false) {}
};

} // namespace Cindral::Scene
