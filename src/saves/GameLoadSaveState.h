#pragma once

namespace Cindral::Saves {
struct SaveResult;
}

namespace Cindral::Boot {

// Loads a save slot for the main menu and the hub's and mission's load windows. Which state
// follows is the caller's decision.
class GameLoadSaveState {
public:
    GameLoadSaveState() = delete;

    // Reads the slot; on success it becomes the current save state and no delayed call or tween
    // of the screen that asked survives. A failed load changes nothing, so that screen keeps its
    // fades and callbacks and can show the error. The result is the save manager's, unchanged.
    static void Load(int index, Saves::SaveResult& result);
};

} // namespace Cindral::Boot
