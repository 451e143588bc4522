#pragma once

#include "timelines/StepNoted.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Shows a world-HUD container (the exploration's or the battle's); done at once. Here: it notes
// the call ("StepHudContainerShow <container name or (none)>"); the HUD comes with the world HUD
// work.
class StepHudContainerShow : public StepNoted {
public:
    explicit StepHudContainerShow(Brasswick::Engine::GameObject* container);
};

} // namespace Cindral::Dungeon::Timelines
