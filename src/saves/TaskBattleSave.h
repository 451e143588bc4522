#pragma once

namespace Cindral::Saves {

class SaveState;

// Fills a save state's battle record from the battle in progress: the turn order, the battle,
// its objectives' progress and the saveable objects of the battle room's scene.
class TaskBattleSave {
public:
    // First drops the current save state's battle record (an autosave target keeps its own);
    // then, in a battle, gives `save` a fresh battle record, filled.
    static void Save(SaveState* save);
};

} // namespace Cindral::Saves
