#pragma once

#include "timelines/StepNoted.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Shows a world-HUD container (the exploration's or the battle's); done at once. Here: it notes the
// call ("StepHudContainerShow <container name or (none)>").
class StepHudContainerShow : public StepNoted {
public:
    explicit StepHudContainerShow(Brasswick::Engine::GameObject* container);
};

} // namespace Cindral::Dungeon::Timelines
