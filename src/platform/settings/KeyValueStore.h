#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The platform's key-value settings store: named ints, floats and strings kept in one JSON
// file (usually "settings.json" in the data folder).
//
// - Each value keeps its kind. A getter for another kind than the stored one returns its
//   default, as does a getter for a missing key; HasKey is true whatever the kind.
// - The file is read once, at construction, and written only by Save, atomically, and only
//   when something changed since the last load or save. Nothing is saved on destruction.
// - A file that cannot be read or is not a valid store (bad JSON, wrong shape, wrong value
//   kinds, over MaxFileBytes) is moved aside to "<name>.bad", replacing an older one, with a
//   warning naming the file and the cause; the store then starts empty. A leftover "<name>.tmp"
//   from an interrupted save is removed; the last complete file is used.
// - Refused with a warning, leaving the store as it was: an empty key or one over MaxKeyLength
//   bytes, a string over MaxStringLength bytes, keys or strings that are not UTF-8, and
//   non-finite floats (JSON has no way to write them).
//
// File shape: {"int": {key: integer}, "float": {key: number}, "string": {key: text}}, each
// section optional, a key in at most one section.
class KeyValueStore {
public:
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    static constexpr std::size_t MaxKeyLength = 256;
    static constexpr std::size_t MaxStringLength = 64 * 1024;

    explicit KeyValueStore(std::filesystem::path filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;

    bool HasKey(std::string_view key) const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed. False (with the cause logged as an error) when
    // the write failed; the previous file is then left as it was and the changes stay pending.
    bool Save();
    bool HasUnsavedChanges() const;

    const std::filesystem::path& FilePath() const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

} // namespace Brasswick::Engine
