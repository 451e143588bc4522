#pragma once

#include "scene/TimelineObjectsSwitch.h"

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it activates every
// object of "objects" (paths); nothing without the list.
class TimelineActiveObject : public TimelineObjectsSwitch {
public:
    TimelineActiveObject() : TimelineObjectsSwitch(true) {}
};

} // namespace Cindral::Scene
