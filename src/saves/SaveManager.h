#pragma once

#include "saves/SaveResult.h"
#include "saves/SaveState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Saves {

// The list of save slots on disk and the campaign being played. The lists are rebuilt from the
// slot folders when the class is first used and after every successful save and every delete.
class SaveManager {
public:
    using StatePtr = std::shared_ptr<SaveState>;

    // The current state; none outside a campaign (tests, debug missions).
    static SaveState* Get() { return saveState.get(); }
    // The state listed for that slot, or none.
    static StatePtr Get(int index);
    // Makes the given state current (start-up code and tests that set up a campaign by hand).
    static void Set(StatePtr state) { saveState = std::move(state); }

    // A new campaign in the highest empty manual position (or one past the list); writes nothing.
    static void New();
    static StatePtr Create(int index);
    static void Load(int index, SaveResult& result);
    static void Unload() { saveState = nullptr; }
    static void Save(const StatePtr& state, SaveState::Data::TYPE type, SaveResult& result,
                     std::optional<int> overrideIndex = std::nullopt);
    static void Save(SaveState::Data::TYPE type, SaveResult& result, std::optional<int> overrideIndex = std::nullopt);
    static void Delete(const StatePtr& state);

    // At least 900 s of local time since the newest autosave.
    static bool CanAutoSave();
    static StatePtr GetAutosaveState();
    // Autosaves (-500 first), then the manual slots in index order; listed states only.
    static std::vector<StatePtr> GetAllSaveStates();
    static std::vector<StatePtr> GetAutoSaveStates();
    static int GetSaveStatesCount();
    static int GetLastUnusedIndex();
    static std::string GetNewSaveDefaultName();

    // Rebuilds the lists from the folders under the save root; first puts back the slots a
    // swap left behind as "<n>tmp". Never touches the current state.
    static void RefreshSaveStates();
    // Only the putting back, and the Saves folder synced after it: the boot runs it before
    // anything reads a save. Problems are logged; a missing save root is nothing to do.
    static void RecoverInterruptedSwaps();
    // The slot index a folder name stands for: "SaveReport", or the exact decimal text of an
    // index ("3", "-500"; never "03", "+3", " 3", nor "-1000", which is the report's index), so
    // that the slot's path names that very folder.
    static bool GetIndexWithDirectoryName(std::string_view name, int& index);

    static const std::vector<StatePtr>& SaveStates();
    static const std::vector<StatePtr>& AutoSaveStates();
    static const StatePtr& SaveStateReport();

private:
    static void EnsureLoaded();
    static void RecoverInterruptedSwaps(const std::string& root, const std::vector<std::string>& folders);

    static inline bool loaded = false;
    static inline std::vector<StatePtr> saveStates;
    static inline std::vector<StatePtr> autoSaveStates;
    static inline StatePtr saveStateReport;
    static inline StatePtr saveState;
};

} // namespace Cindral::Saves
