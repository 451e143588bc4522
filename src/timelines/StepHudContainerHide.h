#pragma once

#include "timelines/StepNoted.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Hides a world-HUD container (the exploration's or the battle's); done at once. Here: it notes
// the call ("StepHudContainerHide <container name or (none)>"); the HUD comes with the world HUD
// work.
class StepHudContainerHide : public StepNoted {
public:
    explicit StepHudContainerHide(Brasswick::Engine::GameObject* container);
};

} // namespace Cindral::Dungeon::Timelines
