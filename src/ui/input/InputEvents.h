#pragma once

namespace Cindral::Dungeon::UI {

// The static events by which the interface passes player input to the rules.
class InputEvents {
public:
    // Removes every handler. The events themselves come with the mission input work.
    static void Clean() { ++cleanCount; }
    static inline int cleanCount = 0;
};

} // namespace Cindral::Dungeon::UI
