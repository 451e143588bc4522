#pragma once

#include "timelines/StepNoted.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Hides a world-HUD container (the exploration's or the battle's); done at once. Here: it notes the
// call ("StepHudContainerHide <container name or (none)>").
class StepHudContainerHide : public StepNoted {
public:
    explicit StepHudContainerHide(Brasswick::Engine::GameObject* container);
};

} // namespace Cindral::Dungeon::Timelines
