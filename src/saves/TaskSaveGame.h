#pragma once

#include "framework/Delegates/Event.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"

#include <optional>

namespace Cindral::Saves {

// The mission's three ways into the save store, each run at once inside its caller's frame:
// a save on request, the autosave point and the ironman autosave. Each refreshes the target's
// mission and battle records from the running mission before the slot is written.
class TaskSaveGame {
public:
    // Writes the current save state at the index (its own when none); "No current savestate"
    // without one. The store's outcome is passed on unchanged.
    static void Save(SaveState::Data::TYPE type, std::optional<int> index, SaveResult& result);
    // Ironman: AutosaveIronMan. Otherwise, when an autosave is allowed, writes the next
    // autosave slot with the current hub record. Silent without a current state.
    static void Autosave();
    // Rewrites the current slot in place as a normal save. Silent without a current state.
    static void AutosaveIronMan();

    // Raised with the store's outcome when an autosave's write fails; the failure is also
    // logged with the slot, and play goes on.
    static inline Brasswick::Delegates::Event<const SaveResult&> OnAutosaveFailed;

private:
    static void ReportAutosave(int index, const SaveResult& result);
};

} // namespace Cindral::Saves
