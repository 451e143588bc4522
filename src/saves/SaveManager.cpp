/*
 * Lists the save slots found under the save root and moves one campaign state between memory and
 * those slots. The lists are filled lazily: the accessors go through EnsureLoaded, and
 * RefreshSaveStates then reads the folder names and each slot's info file, not its campaign data.
 * Manual slots sit at the position equal to their index, with null for a gap, while autosaves and
 * the report have their own places. The current state is held apart from the lists, so a refresh
 * replaces the listed objects but leaves the campaign being played alone.
 */
#include "saves/SaveManager.h"

#include "localization/I2LocalizationManager.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/util/TimeSpan.h"
#include "saves/SaveClock.h"
#include "saves/SaveFileSystem.h"
#include "saves/SaveUtils.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Cindral::Saves {

using TYPE = SaveState::Data::TYPE;

namespace {

constexpr std::string_view kTmpSuffix = "tmp";
constexpr int kMaxManualIndex = 65535;

} // namespace

void SaveManager::EnsureLoaded()
{
    if (!loaded) RefreshSaveStates();
}

const std::vector<SaveManager::StatePtr>& SaveManager::SaveStates()
{
    EnsureLoaded();
    return saveStates;
}

const std::vector<SaveManager::StatePtr>& SaveManager::AutoSaveStates()
{
    EnsureLoaded();
    return autoSaveStates;
}

const SaveManager::StatePtr& SaveManager::SaveStateReport()
{
    EnsureLoaded();
    return saveStateReport;
}

// Parses the name, then prints the number again and compares, which rejects other spellings of the
// same index: "03" parses to 3 but prints as "3". A name such as "3tmp" fails earlier, because
// parsing stops before its end. On false, index keeps its old value.
bool SaveManager::GetIndexWithDirectoryName(std::string_view name, int& index)
{
    if (name == SaveUtils::SAVE_REPORT_NAME) {
        index = SaveUtils::SAVE_REPORT_INDEX;
        return true;
    }
    int value = 0;
    const char* end = name.data() + name.size();
    auto [last, error] = std::from_chars(name.data(), end, value);
    if (error != std::errc() || last != end) return false;
    // Only the folder the store itself would write for this index names it: "-1000" is not the
    // report slot, whose folder is "SaveReport".
    if (value == SaveUtils::SAVE_REPORT_INDEX || std::to_string(value) != name) return false;
    index = value;
    return true;
}

SaveManager::StatePtr SaveManager::Get(int index)
{
    EnsureLoaded();
    if (index == SaveUtils::SAVE_REPORT_INDEX) return saveStateReport;
    if (SaveUtils::IsIndexAutosave(index)) {
        for (const auto& state : autoSaveStates) {
            if (state && state->data.index == index) return state;
        }
        return nullptr;
    }
    if (index >= 0 && index < static_cast<int>(saveStates.size())) return saveStates[static_cast<std::size_t>(index)];
    return nullptr;
}

void SaveManager::New()
{
    EnsureLoaded();
    int index = static_cast<int>(saveStates.size());
    // Searches downwards for a gap: with slots 0, 2 and 4 on disk, positions 1 and 3 are null and
    // 3 is taken. With 0, 1 and 2 there is no gap and the new index is 3.
    for (int i = index - 1; i >= 0; --i) {
        if (!saveStates[static_cast<std::size_t>(i)]) {
            index = i;
            break;
        }
    }
    saveState = Create(index);
    RefreshSaveStates();
}

SaveManager::StatePtr SaveManager::Create(int index)
{
    TYPE type = TYPE::NORMAL;
    if (index == SaveUtils::SAVE_REPORT_INDEX) type = TYPE::REPORT;
    if (SaveUtils::IsIndexAutosave(index)) type = TYPE::AUTOSAVE;
    return SaveState::Create(index, type);
}

void SaveManager::Load(int index, SaveResult& result)
{
    StatePtr state = Get(index);
    if (!state) {
        result = SaveResult::Fail("No save state to load at index: " + std::to_string(index));
        return;
    }
    state->Load(result);
    // The listed object itself becomes the current state, until the next refresh puts a new object
    // in the list. After a failure the previous campaign stays current.
    if (result.Succeeded()) saveState = std::move(state);
}

void SaveManager::Save(const StatePtr& state, TYPE type, SaveResult& result, std::optional<int> overrideIndex)
{
    if (!state) {
        result = SaveResult::Fail("No save state to save");
        return;
    }
    state->Save(type, result, overrideIndex);
    if (result.Succeeded()) RefreshSaveStates();
}

void SaveManager::Save(TYPE type, SaveResult& result, std::optional<int> overrideIndex)
{
    Save(saveState, type, result, overrideIndex);
}

// Removes the slot folder on disk and lists again. If the deleted state is the current one, it
// stays current and keeps its records in memory.
void SaveManager::Delete(const StatePtr& state)
{
    if (!state) return;
    state->Delete(SaveState::SAVE_DATA::ALL);
    RefreshSaveStates();
}

bool SaveManager::CanAutoSave()
{
    EnsureLoaded();
    // With no listed autosave, or with damaged ones whose date is the minimum, the newest date
    // stays at the minimum and the elapsed time is large enough to allow a save.
    Brasswick::Engine::DateTime newest = Brasswick::Engine::DateTime::MinValue();
    for (const auto& state : autoSaveStates) {
        if (state && state->data.dateUpdated > newest) newest = state->data.dateUpdated;
    }
    const auto elapsed = SaveClock::Now() - newest;
    return elapsed.TotalMilliseconds() >= static_cast<std::int64_t>(SaveUtils::AUTOSAVE_MINIMUM_DURATION_INTERVAL) * 1000;
}

// Picks the slot for the next autosave: first an unused one, otherwise the one with the oldest
// date. With -500 taken and the next position empty, position 1 gives index -500 + 1 = -499. A
// damaged autosave carries the minimum date, so it is chosen before readable ones.
SaveManager::StatePtr SaveManager::GetAutosaveState()
{
    EnsureLoaded();
    for (std::size_t i = 0; i < autoSaveStates.size(); ++i) {
        if (!autoSaveStates[i]) return Create(SaveUtils::AUTOSAVE_REPORT_INDEX + static_cast<int>(i));
    }
    std::vector<StatePtr> sorted = autoSaveStates;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StatePtr& a, const StatePtr& b) { return a->data.dateUpdated < b->data.dateUpdated; });
    return sorted.front();
}

std::vector<SaveManager::StatePtr> SaveManager::GetAutoSaveStates()
{
    EnsureLoaded();
    std::vector<StatePtr> states;
    for (const auto& state : autoSaveStates) {
        if (state) states.push_back(state);
    }
    return states;
}

std::vector<SaveManager::StatePtr> SaveManager::GetAllSaveStates()
{
    std::vector<StatePtr> states = GetAutoSaveStates();
    for (const auto& state : saveStates) {
        if (state) states.push_back(state);
    }
    return states;
}

int SaveManager::GetSaveStatesCount()
{
    EnsureLoaded();
    return static_cast<int>(saveStates.size());
}

// One past the highest manual slot. Gaps are not considered: with slots 0 and 2 this gives 3,
// while New takes 1.
int SaveManager::GetLastUnusedIndex()
{
    return GetSaveStatesCount();
}

std::string SaveManager::GetNewSaveDefaultName()
{
    return Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveStateDefaultName", {GetLastUnusedIndex() + 1});
}

void SaveManager::RecoverInterruptedSwaps()
{
    auto& files = SaveFileSystem::Get();
    const std::string root = SaveUtils::GetRootSavePath();
    if (!files.Exists(root)) return;
    std::vector<std::string> folders;
    if (auto listed = files.ListFolders(root, folders); !listed) {
        Brasswick::Engine::Log::Error("Cannot list the save folder: " + listed.error);
        return;
    }
    RecoverInterruptedSwaps(root, folders);
}

void SaveManager::RecoverInterruptedSwaps(const std::string& root, const std::vector<std::string>& folders)
{
    auto& files = SaveFileSystem::Get();
    const std::string& sep = SaveUtils::DirectorySeparator;
    bool renamedAny = false;
    for (const std::string& name : folders) {
        // Splits "3tmp" into "3" and the suffix. The name must be longer than the suffix, so a
        // folder called just "tmp" is passed over.
        if (name.size() <= kTmpSuffix.size() || !name.ends_with(kTmpSuffix)) continue;
        const std::string slotName = name.substr(0, name.size() - kTmpSuffix.size());
        int index = 0;
        if (!GetIndexWithDirectoryName(slotName, index)) continue;
        const std::string leftover = root + sep + name;
        const std::string slot = root + sep + slotName;
        if (files.Exists(slot)) {
            // A complete slot wins; its next save deletes the leftover.
            if (files.Exists(slot + sep + SaveState::FILE_SAVE_STATE)) continue;
            const std::string aside = slot + ".bad";
            if (files.Exists(aside)) {
                Brasswick::Engine::Log::Error("Save slot " + slotName + " is incomplete and " + aside
                                              + " exists already; " + leftover + " is left as it is");
                continue;
            }
            // A slot folder without its info file is not listed as a save. It is moved to a name
            // such as "3.bad", which does not parse as an index, so its contents are kept and the
            // slot name becomes free for the leftover.
            if (auto moved = files.Rename(slot, aside); !moved) {
                Brasswick::Engine::Log::Error("Cannot move the incomplete save slot aside: " + moved.error);
                continue;
            }
            renamedAny = true;
        }
        if (auto renamed = files.Rename(leftover, slot); !renamed) {
            Brasswick::Engine::Log::Error("Cannot put back the save slot " + slotName + ": " + renamed.error);
            continue;
        }
        renamedAny = true;
    }
    // One sync at the end covers the renames of the whole loop, including a move aside whose
    // second rename then failed.
    if (!renamedAny) return;
    if (auto synced = Brasswick::Engine::FileSystem::SyncFolder(root); !synced) {
        Brasswick::Engine::Log::Error("Put back interrupted save slots but " + synced.error);
    }
}

void SaveManager::RefreshSaveStates()
{
    // Set before the disk is read, so after a failure the accessors return the empty lists and do
    // not retry on each call; an explicit refresh does try again.
    loaded = true;
    saveStates.clear();
    saveStateReport = nullptr;
    autoSaveStates.assign(static_cast<std::size_t>(SaveUtils::AUTOSAVE_NUMBER), nullptr);

    auto& files = SaveFileSystem::Get();
    const std::string root = SaveUtils::GetRootSavePath();
    if (!files.Exists(root)) {
        if (auto created = files.CreateFolder(root); !created) {
            Brasswick::Engine::Log::Error("Cannot create the save folder: " + created.error);
            return;
        }
    }
    std::vector<std::string> folders;
    if (auto listed = files.ListFolders(root, folders); !listed) {
        Brasswick::Engine::Log::Error("Cannot list the save folder: " + listed.error);
        return;
    }
    RecoverInterruptedSwaps(root, folders);
    // Recovery may have renamed folders, so the names are read again before the slots are listed.
    if (auto listed = files.ListFolders(root, folders); !listed) {
        Brasswick::Engine::Log::Error("Cannot list the save folder: " + listed.error);
        return;
    }

    // A map sorts the slots, so its last key gives the list size: slots 0 and 3 make four
    // positions, with 1 and 2 null.
    std::map<int, StatePtr> manual;
    for (const std::string& name : folders) {
        int index = 0;
        if (!GetIndexWithDirectoryName(name, index)) continue;
        if (!files.Exists(root + SaveUtils::DirectorySeparator + name + SaveUtils::DirectorySeparator
                          + SaveState::FILE_SAVE_STATE)) {
            continue;
        }
        auto state = std::make_shared<SaveState>();
        SaveResult result;
        state->LoadInfo(index, result);
        // An unreadable info keeps its slot visible as a damaged state. The prefix is cut off here
        // because SaveState::Load puts it in front of the cause again.
        if (!result.Succeeded()) state = SaveState::CreateDamaged(index, result.error.substr(SaveState::INFO_ERROR.size()));
        if (index == SaveUtils::SAVE_REPORT_INDEX) {
            saveStateReport = std::move(state);
        } else if (SaveUtils::IsIndexAutosave(index)) {
            autoSaveStates[static_cast<std::size_t>(index - SaveUtils::AUTOSAVE_REPORT_INDEX)] = std::move(state);
        } else if (index > kMaxManualIndex) {
            // The list holds every position up to the highest index: a stray huge folder name
            // must not make it unbounded.
            Brasswick::Engine::Log::Error("Save folder " + name + " is beyond the last manual slot and is not listed");
        } else if (index >= 0) {
            manual[index] = std::move(state);
        }
    }
    if (!manual.empty()) {
        saveStates.assign(static_cast<std::size_t>(manual.rbegin()->first) + 1, nullptr);
        for (auto& [index, state] : manual) saveStates[static_cast<std::size_t>(index)] = std::move(state);
    }
}

} // namespace Cindral::Saves
