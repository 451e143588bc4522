#pragma once

#include <vector>

namespace Brasswick::Input {
class InputContext;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Holds the mission's input while a popup is read: the first two context slots take the empty
// context, and the contexts from before the hold come back on release. Holding twice keeps the
// first capture; without an input manager nothing happens.
class BattleInputHold {
public:
    void Hold();
    void Release();
    bool IsHolding() const { return holding; }

private:
    bool holding = false;
    std::vector<Brasswick::Input::InputContext*> contexts;
};

} // namespace Cindral::Dungeon::Battle::Tasks
