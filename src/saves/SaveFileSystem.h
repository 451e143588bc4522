#pragma once

#include "platform/core/FileSystem.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Saves {

// Every file operation of the save store goes through this, so that tests can make any one of
// them fail. Paths are the store's own texts (root, slot folder, file name). Failures come back
// as a message; nothing throws.
class SaveFileSystem {
public:
    // The platform's results: a status with the error's text, and the bytes read.
    using Status = Brasswick::Engine::FileSystem::Status;
    using ReadResult = Brasswick::Engine::FileSystem::ReadResult;

    virtual ~SaveFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    // The names of the direct subfolders of `folder`, in the order the system lists them.
    virtual Status ListFolders(const std::string& folder, std::vector<std::string>& names) = 0;
    virtual Status CreateFolder(const std::string& folder) = 0;
    // The folder and everything in it.
    virtual Status DeleteFolder(const std::string& folder) = 0;
    virtual Status DeleteFile(const std::string& path) = 0;
    virtual Status Rename(const std::string& from, const std::string& to) = 0;
    // A whole regular file of at most maxBytes bytes.
    virtual ReadResult ReadFile(const std::string& path, std::size_t maxBytes) = 0;
    // Replaces the file with the bytes, synced to the disk before it returns (a temporary file
    // renamed over it), so that a later rename never publishes a half-written file.
    virtual Status WriteFile(const std::string& path, std::string_view bytes) = 0;

    // The one in use: the disk unless a test set another.
    static SaveFileSystem& Get();
    // Null goes back to the disk. The caller keeps the given one alive while it is set.
    static void Set(SaveFileSystem* fileSystem);
};

} // namespace Cindral::Saves
