/*
 * Declares the disk version of the SaveFileSystem interface; operations report failure through
 * their Status or ReadResult, except Exists, which has only its bool.
 */
#pragma once

#include "saves/SaveFileSystem.h"

namespace Cindral::Saves {

// The save file system over the real disk.
class DiskSaveFileSystem : public SaveFileSystem {
public:
    bool Exists(const std::string& path) override;
    Status ListFolders(const std::string& folder, std::vector<std::string>& names) override;
    Status CreateFolder(const std::string& folder) override;
    // Removes the folder with everything in it; one that is not there counts as deleted.
    Status DeleteFolder(const std::string& folder) override;
    Status DeleteFile(const std::string& path) override;
    Status Rename(const std::string& from, const std::string& to) override;
    ReadResult ReadFile(const std::string& path, std::size_t maxBytes) override;
    Status WriteFile(const std::string& path, std::string_view bytes) override;
};

} // namespace Cindral::Saves
