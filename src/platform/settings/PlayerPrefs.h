#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Brasswick::Engine {

class KeyValueStore;

// The player's settings store: one process-wide KeyValueStore on "settings.json" in the data
// folder, opened on first use. When the data folder changes (another --data-dir, a test's
// override) the next use opens the store of the new folder; unsaved changes of the old one
// are dropped, as on quitting.
//
// Without a data folder the store still works for the run, but nothing is written: the cause
// is logged once and Save answers false.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "settings.json";

    static KeyValueStore& Store();
    // Saves through the store (which writes only when something changed) and counts the call.
    static bool Save();
    // The saves asked through Save since the last reset, written or not.
    static std::size_t SaveCount();

    // Whether the key holds a value of that kind (HasKey of the store is true for any kind).
    static bool HasInt(std::string_view key);
    static bool HasFloat(std::string_view key);

    // Tests: keep the store in that folder instead of the data folder (empty: the data folder
    // again). Closes the open store.
    static void SetFolderForTests(const std::filesystem::path& folder);
    // Tests: closes the store without saving, forgets the folder and zeroes the save count.
    static void ResetForTests();
};

} // namespace Brasswick::Engine
