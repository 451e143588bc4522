/*
 * Carries out the save file operations with std::filesystem and the platform's own file functions.
 * The std::filesystem calls use their error_code forms, and Failed turns a code into a Status with
 * a readable message, so callers test the result instead of catching filesystem exceptions.
 * ReadFile and WriteFile hand the work, and the result, to the platform.
 */
#include "saves/DiskSaveFileSystem.h"

#include "platform/core/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace Cindral::Saves {

namespace fs = std::filesystem;

namespace {

// Builds a message of the form: what, quoted path, colon, system reason.
SaveFileSystem::Status Failed(const std::string& what, const std::string& path, const std::error_code& code)
{
    std::string message = what;
    message += ' ';
    message += Brasswick::Engine::FileSystem::Quote(path);
    message += ": ";
    message += code.message();
    return SaveFileSystem::Status::Fail(std::move(message));
}

} // namespace

bool DiskSaveFileSystem::Exists(const std::string& path)
{
    std::error_code code;
    // An error while looking, such as a denied folder, also gives false.
    return fs::exists(path, code);
}

SaveFileSystem::Status DiskSaveFileSystem::ListFolders(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    std::error_code code;
    fs::directory_iterator it(folder, code);
    if (code) return Failed("cannot list", folder, code);
    // A failed increment turns the iterator into the end one, which stops the loop; the check
    // after it then reports the failure, and names may already hold some folders.
    for (; it != fs::directory_iterator(); it.increment(code)) {
        // A separate code keeps an entry whose type cannot be read from failing the listing; it is
        // just left out.
        std::error_code kind;
        // Symbolic links are not followed: a slot is a real folder inside the save root.
        if (it->is_directory(kind) && !it->is_symlink(kind)) names.push_back(it->path().filename().string());
    }
    if (code) return Failed("cannot list", folder, code);
    return Status::Ok();
}

SaveFileSystem::Status DiskSaveFileSystem::CreateFolder(const std::string& folder)
{
    std::error_code code;
    // Missing parents are created too, and a folder that already exists is no error.
    fs::create_directories(folder, code);
    if (code) return Failed("cannot create", folder, code);
    return Status::Ok();
}

SaveFileSystem::Status DiskSaveFileSystem::DeleteFolder(const std::string& folder)
{
    std::error_code code;
    fs::remove_all(folder, code);
    if (code) return Failed("cannot delete", folder, code);
    return Status::Ok();
}

SaveFileSystem::Status DiskSaveFileSystem::DeleteFile(const std::string& path)
{
    std::error_code code;
    // A file that is not there is no error, so deleting twice succeeds.
    fs::remove(path, code);
    if (code) return Failed("cannot delete", path, code);
    return Status::Ok();
}

SaveFileSystem::Status DiskSaveFileSystem::Rename(const std::string& from, const std::string& to)
{
    std::error_code code;
    // A target folder that holds anything makes this fail. The message names only the source.
    fs::rename(from, to, code);
    if (code) return Failed("cannot rename", from, code);
    return Status::Ok();
}

SaveFileSystem::ReadResult DiskSaveFileSystem::ReadFile(const std::string& path, std::size_t maxBytes)
{
    return Brasswick::Engine::FileSystem::ReadFile(path, maxBytes);
}

// The platform's atomic write: a synced temporary file renamed over the target, then the folder
// synced, so that the slot's later rename never publishes a half-written file.
SaveFileSystem::Status DiskSaveFileSystem::WriteFile(const std::string& path, std::string_view bytes)
{
    return Brasswick::Engine::FileSystem::WriteFileAtomic(path, bytes);
}

} // namespace Cindral::Saves
