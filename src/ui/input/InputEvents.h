#pragma once

#include "framework/input/InputEvent.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// The static events by which the interface passes player input to the rules.
class InputEvents {
public:
    // A room selected on the map asks for its door event to start; the exploration's idle task
    // listens.
    static inline Brasswick::Input::InputEvent<Entities::INodeDungeonEvent*> OnEventTriggered;

    // Removes every handler. The other events come with the mission input work.
    static void Clean()
    {
        OnEventTriggered.Clean();
        ++cleanCount;
    }
    static inline int cleanCount = 0;
};

} // namespace Cindral::Dungeon::UI
