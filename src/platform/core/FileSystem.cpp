/*
 * Reads files under a size cap, replaces them atomically and resolves relative paths under a root,
 * using POSIX calls and std::filesystem. The internal helpers pass failures on as plain errno
 * values, and the public methods turn them into messages in a result object. Replacement depends
 * on a fixed order: write the temporary file, sync it, close it, rename it, sync the folder. A
 * crash between any two steps therefore leaves either the old content or the new under the target
 * name. No state is kept between calls.
 */
#include "platform/core/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brasswick::Engine {

namespace fs = std::filesystem;

namespace {

std::string SystemMessage(int error) { return std::strerror(error); }

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        // Negative means that open failed or Close already ran, so there is nothing to release.
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same number twice, and the second close could hit a descriptor opened
    // in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now and reports the error close returned (0 when fine).
    int Close()
    {
        const int result = ::close(fd);
        // Cleared even when close failed, so the destructor does not close the number again.
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// Syncs the folder's entries (creations, renames, removals) to the disk; the system's error,
// or 0. A file system that cannot sync folders (EINVAL) has nothing more to do.
int SyncFolderError(const fs::path& folder)
{
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The errno is taken here, before the destructor's own close can overwrite it.
    const int error = dir.Get() < 0 ? errno : (::fsync(dir.Get()) != 0 ? errno : 0);
    return error == EINVAL ? 0 : error;
}

// Returns 0 or the errno of the failed write. A write may take only part of the bytes: if 4 of 10
// are accepted, the next round starts at offset 4 with 6 left. Empty input makes no call and
// succeeds.
int WriteAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                // A signal arrived before anything was written, so the same range is tried again.
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// A path without "." parts or a trailing separator, so component comparisons line up.
fs::path Tidy(const fs::path& path)
{
    fs::path tidy = path.lexically_normal();
    // "saves/x/" normalises with an empty last component, which parent_path drops to give
    // "saves/x". The root "/" has no relative part and stays as it is.
    if (!tidy.has_filename() && tidy.has_relative_path()) {
        tidy = tidy.parent_path();
    }
    return tidy;
}

bool IsWithin(const fs::path& base, const fs::path& path)
{
    // Compares whole components, not characters: "/a/bc" is not within "/a/b", although the text
    // begins the same. A path equal to the base counts as within, so ResolveInside checks that
    // case separately.
    const auto [baseEnd, pathAt] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    (void)pathAt;
    return baseEnd == base.end();
}

} // namespace

FileSystem::ReadResult FileSystem::ReadFile(const fs::path& path, std::size_t maxBytes)
{
    ReadResult result;
    // An error of 0 marks a refusal made here rather than by the system: the code stays empty and
    // the message carries no system text.
    const auto fail = [&](int error, const std::string& what) {
        result.code = std::error_code(error, std::generic_category());
        result.error = what + " " + FileSystem::Quote(path) + (error != 0 ? ": " + SystemMessage(error) : std::string());
        return result;
    };

    // O_NONBLOCK so opening a FIFO does not hang; it is refused below as not a regular file.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        return fail(errno, "cannot open");
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks below hold for the very file
    // being read even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        return fail(errno, "cannot read");
    }
    if (!S_ISREG(info.st_mode)) {
        return fail(0, "not a regular file:");
    }
    // The limit is inclusive: a file of exactly maxBytes bytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return fail(0, "file too large (" + std::to_string(info.st_size) + " bytes, limit " +
                           std::to_string(maxBytes) + "):");
    }

    std::string text;
    // The reported size is only a hint for the allocation; the loop reads until end of file,
    // whatever fstat said.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno, "cannot read");
        }
        if (n == 0) {
            break;
        }
        // The file may have grown since fstat.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            return fail(0, "file too large (over the limit of " + std::to_string(maxBytes) + " bytes):");
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    result.ok = true;
    result.text = std::move(text);
    return result;
}

fs::path FileSystem::TemporaryPathFor(const fs::path& path)
{
    fs::path temporary = path;
    // Appends to the file name itself: "settings.json" becomes "settings.json.tmp" in the same
    // folder, which keeps the later rename within one folder.
    temporary += ".tmp";
    return temporary;
}

FileSystem::Status FileSystem::WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    Status status;
    // Refuses an empty path and one ending in a separator, such as "saves/", before anything is
    // created.
    if (!path.has_filename()) {
        status.error = "cannot write " + FileSystem::Quote(path) + ": not a file path";
        return status;
    }
    const fs::path temporary = TemporaryPathFor(path);
    // For failures once the temporary file is open. The error arrives by value, so the unlink
    // cannot change the cause that is reported.
    const auto fail = [&](int error, const std::string& what) {
        ::unlink(temporary.c_str());
        status.error = what + " " + Quote(temporary) + " for " + FileSystem::Quote(path) + ": " + SystemMessage(error);
        return status;
    };

    {
        // O_NOFOLLOW: a symbolic link planted at the temporary name is not written through.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (fd.Get() < 0) {
            const int error = errno;
            // Never created it, so never remove what might be someone else's file.
            status.error = "cannot create " + Quote(temporary) + " for " + FileSystem::Quote(path) + ": " + SystemMessage(error);
            return status;
        }
        // O_TRUNC has already emptied any leftover temporary file, so the content starts from
        // nothing.
        if (const int error = WriteAll(fd.Get(), bytes); error != 0) {
            return fail(error, "cannot write");
        }
        // Must come before the rename; otherwise the target name could reach the disk ahead of its
        // content, and a power cut would leave a broken file in place of the old one.
        if (::fsync(fd.Get()) != 0) {
            return fail(errno, "cannot sync");
        }
        // Closed by hand because the destructor would drop the error, and a late write failure may
        // show up only here.
        if (const int error = fd.Close(); error != 0) {
            return fail(error, "cannot close");
        }
    }
    // Swaps the name in one step, so a reader opening the path gets the whole old file or the
    // whole new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(errno, "cannot rename");
    }

    // The rename itself lasts through a power cut only once the folder is synced.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Does not go through fail: the temporary name is gone after the rename, and the new content
    // stays.
    if (const int syncError = SyncFolderError(folder); syncError != 0) {
        status.error = "wrote " + FileSystem::Quote(path) + " but cannot sync its folder: " + SystemMessage(syncError);
        return status;
    }
    status.ok = true;
    return status;
}

FileSystem::Status FileSystem::SyncFolder(const fs::path& folder)
{
    Status status;
    // An empty folder, as parent_path gives for a bare file name, means the current one.
    if (const int error = SyncFolderError(folder.empty() ? fs::path(".") : folder); error != 0) {
        status.error = "cannot sync the folder " + Quote(folder) + ": " + SystemMessage(error);
        return status;
    }
    status.ok = true;
    return status;
}

// Checks the text of the path first, then where it really leads once symbolic links are followed.
// With root "/data" and "saves/a.json", a "saves" that links to "/tmp" resolves to "/tmp/a.json"
// and is refused.
FileSystem::PathResult FileSystem::ResolveInside(const fs::path& root, const fs::path& relativePath)
{
    PathResult result;
    const auto fail = [&](const std::string& why) {
        result.error = "path " + Quote(relativePath) + " refused under " + Quote(root) + ": " + why;
        return result;
    };

    if (relativePath.empty()) {
        return fail("empty path");
    }
    // System calls stop at the first NUL, so they would see a shorter path than the one checked
    // here.
    if (relativePath.native().find('\0') != std::string::npos) {
        return fail("contains a NUL character");
    }
    // Joining with an absolute path would discard the root altogether.
    if (relativePath.has_root_path()) {
        return fail("absolute path");
    }
    for (const fs::path& part : relativePath) {
        // Matches a whole component only, so a name like "a..b" is still allowed.
        if (part == "..") {
            return fail("contains \"..\"");
        }
    }

    const fs::path joined = Tidy(root / relativePath);
    std::error_code error;
    const fs::path realRoot = Tidy(fs::weakly_canonical(root, error));
    if (error) {
        return fail("cannot resolve the root: " + error.message());
    }
    // weakly_canonical follows links in the part that exists and only normalises the rest, so a
    // file not yet created can be resolved too.
    const fs::path realPath = Tidy(fs::weakly_canonical(joined, error));
    if (error) {
        return fail("cannot resolve: " + error.message());
    }
    if (!IsWithin(realRoot, realPath)) {
        return fail("leads out of the folder through a symbolic link");
    }
    // Reached by "." or by a link back to the root, neither of which names an entry inside it.
    if (realPath == realRoot) {
        return fail("names the folder itself");
    }
    result.ok = true;
    // The caller gets the joined path with its links unresolved; the real path serves only for the
    // check.
    result.path = joined;
    return result;
}

std::string FileSystem::Quote(const fs::path& path)
{
    // Built by appending: "'" + text + "'" trips a false -Wrestrict in optimised g++ 12 builds.
    std::string quoted;
    const std::string text = path.string();
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

std::string FileSystem::MakeSafeFileName(std::string_view text)
{
    std::string name;
    name.reserve(std::min(text.size(), MaxSafeFileNameLength));
    // Works byte by byte, so the length never grows: "a/b" becomes "a_b", and a two-byte UTF-8
    // letter becomes "__". Different texts can end up with the same name.
    for (const char c : text.substr(0, MaxSafeFileNameLength)) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.';
        name.push_back(keep ? c : '_');
    }
    if (name.empty() || name == ".") {
        return "_";
    }
    if (name == "..") {
        return "__";
    }
    return name;
}

} // namespace Brasswick::Engine

