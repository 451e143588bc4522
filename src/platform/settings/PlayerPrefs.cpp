#include "platform/settings/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/settings/KeyValueStore.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
namespace fs = std::filesystem;

namespace {

struct PrefsState {
    std::unique_ptr<KeyValueStore> store;
    fs::path folder;         // of the open store; empty when it has none
    fs::path testFolder;
    std::size_t saves = 0;
    bool reportedNoFolder = false;
};

PrefsState& State()
{
    static PrefsState state;
    return state;
}

// The folder the store belongs in now; empty when there is none.
fs::path WantedFolder(PrefsState& state)
{
    if (!state.testFolder.empty()) {
        return state.testFolder;
    }
    const FileSystem::PathResult data = Paths::DataDir();
    if (data) {
        return data.path;
    }
    if (!state.reportedNoFolder) {
        state.reportedNoFolder = true;
        Log::Error("settings: " + data.error + "; settings will not be kept after this run");
    }
    return {};
}

} // namespace

KeyValueStore& PlayerPrefs::Store()
{
    PrefsState& state = State();
    const fs::path folder = WantedFolder(state);
    if (!state.store || folder != state.folder) {
        // A path that can never be opened keeps a folder-less store in memory only (Save never
        // writes it).
        state.store = std::make_unique<KeyValueStore>(folder.empty() ? fs::path("/dev/null") / FileName : folder / FileName);
        state.folder = folder;
    }
    return *state.store;
}

bool PlayerPrefs::Save()
{
    KeyValueStore& store = Store();
    PrefsState& state = State();
    ++state.saves;
    return !state.folder.empty() && store.Save();
}

std::size_t PlayerPrefs::SaveCount() { return State().saves; }

bool PlayerPrefs::HasInt(std::string_view key)
{
    // The store answers the given default for a missing key or another kind; an int stored
    // under the key reads the same whatever the default.
    const KeyValueStore& store = Store();
    return store.GetInt(key, 0) == store.GetInt(key, 1);
}

bool PlayerPrefs::HasFloat(std::string_view key)
{
    const KeyValueStore& store = Store();
    return store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f);
}

void PlayerPrefs::SetFolderForTests(const fs::path& folder)
{
    PrefsState& state = State();
    state.store.reset();
    state.folder.clear();
    state.testFolder = folder;
}

void PlayerPrefs::ResetForTests()
{
    PrefsState& state = State();
    state.store.reset();
    state.folder.clear();
    state.testFolder.clear();
    state.saves = 0;
    state.reportedNoFolder = false;
}

} // namespace Brasswick::Engine
