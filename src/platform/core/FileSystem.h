#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Brasswick::Engine {

// Careful file helpers for player data (settings, saves): bounded reads, atomic replacement,
// paths kept inside their folder, names made safe. Every failure comes back as a message that
// names the file and the cause; nothing throws.
class FileSystem {
public:
    struct ReadResult {
        bool ok = false;
        std::string text;
        std::string error;
        std::error_code code;  // the system's cause when there is one (e.g. no_such_file_or_directory)
        explicit operator bool() const { return ok; }
    };

    struct PathResult {
        bool ok = false;
        std::filesystem::path path;
        std::string error;
        explicit operator bool() const { return ok; }
    };

    struct Status {
        bool ok = false;
        std::string error;
        explicit operator bool() const { return ok; }
        static Status Ok() { return {true, {}}; }
        static Status Fail(std::string error) { return {false, std::move(error)}; }
    };

    // Longest name MakeSafeFileName returns; well under every file system's limit.
    static constexpr std::size_t MaxSafeFileNameLength = 128;

    // Reads a whole regular file of at most maxBytes bytes.
    static ReadResult ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

    // Replaces `path` with `bytes`: writes "<name>.tmp" beside it, flushes and syncs it, renames
    // it over the target and syncs the folder. On a failure before the rename the old file is
    // untouched and the temporary file removed. A failure of the final folder sync is reported
    // too, though the new content is in place by then.
    static Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Makes the creations, renames and removals of entries in `folder` last through a power
    // cut (fsync of the folder itself). Fails, naming the folder, when it cannot be opened as a
    // folder or synced; a file system that cannot sync folders counts as done.
    static Status SyncFolder(const std::filesystem::path& folder);

    // root / relativePath, only when it stays inside root: no empty or absolute path, no "..",
    // and no symbolic link (of the folders that exist) leading out of root.
    static PathResult ResolveInside(const std::filesystem::path& root, const std::filesystem::path& relativePath);

    // Keeps ASCII letters, digits, '-', '_' and '.', turns every other byte into '_', and cuts
    // the name to MaxSafeFileNameLength. Never empty, "." or "..": those come back as "_", "_"
    // and "__".
    // The path in single quotes, as error messages show it.
    static std::string Quote(const std::filesystem::path& path);
    static std::string MakeSafeFileName(std::string_view text);

    // The temporary name WriteFileAtomic uses for `path`.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

} // namespace Brasswick::Engine
