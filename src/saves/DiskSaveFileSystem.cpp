#include "saves/DiskSaveFileSystem.h"

#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Cindral::Saves {

namespace fs = std::filesystem;

namespace {

SaveFileSystem::Status Failed(const std::string& what, const std::string& path, const std::error_code& code)
{
    std::string message = what;
    message += ' ';
    message += Brasswick::Engine::FileSystem::Quote(path);
    message += ": ";
    message += code.message();
    return SaveFileSystem::Status::Fail(std::move(message));
}

SaveFileSystem::Status FailedErrno(const std::string& what, const std::string& path)
{
    return Failed(what, path, std::error_code(errno, std::generic_category()));
}

} // namespace

bool DiskSaveFileSystem::Exists(const std::string& path)
{
    std::error_code code;
    return fs::exists(path, code);
}

SaveFileSystem::Status DiskSaveFileSystem::ListFolders(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    std::error_code code;
    fs::directory_iterator it(folder, code);
    if (code) return Failed("cannot list", folder, code);
    for (; it != fs::directory_iterator(); it.increment(code)) {
        std::error_code kind;
        // Symbolic links are not followed: a slot is a real folder inside the save root.
        if (it->is_directory(kind) && !it->is_symlink(kind)) names.push_back(it->path().filename().string());
    }
    if (code) return Failed("cannot list", folder, code);
    return {};
}

SaveFileSystem::Status DiskSaveFileSystem::CreateFolder(const std::string& folder)
{
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) return Failed("cannot create", folder, code);
    return {};
}

SaveFileSystem::Status DiskSaveFileSystem::DeleteFolder(const std::string& folder)
{
    std::error_code code;
    fs::remove_all(folder, code);
    if (code) return Failed("cannot delete", folder, code);
    return {};
}

SaveFileSystem::Status DiskSaveFileSystem::DeleteFile(const std::string& path)
{
    std::error_code code;
    fs::remove(path, code);
    if (code) return Failed("cannot delete", path, code);
    return {};
}

SaveFileSystem::Status DiskSaveFileSystem::Rename(const std::string& from, const std::string& to)
{
    std::error_code code;
    fs::rename(from, to, code);
    if (code) return Failed("cannot rename", from, code);
    return {};
}

SaveFileSystem::ReadResult DiskSaveFileSystem::ReadFile(const std::string& path, std::size_t maxBytes)
{
    auto read = Brasswick::Engine::FileSystem::ReadFile(path, maxBytes);
    ReadResult result;
    result.ok = read.ok;
    result.bytes = std::move(read.text);
    result.error = std::move(read.error);
    return result;
}

SaveFileSystem::Status DiskSaveFileSystem::WriteFile(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FailedErrno("cannot open", path);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Status failed = FailedErrno("cannot write", path);
            ::close(fd);
            return failed;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Status failed = FailedErrno("cannot flush", path);
        ::close(fd);
        return failed;
    }
    if (::close(fd) != 0) return FailedErrno("cannot close", path);
    return {};
}

} // namespace Cindral::Saves
