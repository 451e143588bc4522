/*
 * Resolves the data and content folders and remembers each in a shared state once it is found. A
 * remembered folder is returned without looking at the disk again, so the setters clear the
 * entries that depend on them. Failures are not remembered: the next call tries again from the
 * start.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Brasswick::Engine {

namespace fs = std::filesystem;

namespace {

struct PathsState {
    fs::path dataOverride;
    fs::path contentOverride;
    fs::path executable;
    fs::path dataDir;
    fs::path contentDir;
};

PathsState& State()
{
    static PathsState state;
    return state;
}


// The variable's value, or empty when it is unset.
fs::path Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

fs::path Absolute(const fs::path& path)
{
    // If the working directory cannot be determined, the path is kept as given, only normalised.
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

bool IsFolder(const fs::path& path)
{
    // The error is dropped on purpose: a folder that cannot be examined counts as not being one.
    std::error_code error;
    return fs::is_directory(path, error);
}

FileSystem::PathResult Found(const fs::path& path)
{
    FileSystem::PathResult result;
    result.ok = true;
    result.path = path;
    return result;
}

FileSystem::PathResult Failed(std::string error)
{
    FileSystem::PathResult result;
    result.error = std::move(error);
    return result;
}

fs::path ExecutablePath()
{
    if (!State().executable.empty()) {
        return State().executable;
    }
    std::error_code error;
    // An unreadable link gives an empty path, and ContentDir then skips the candidates around the
    // executable.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
}

} // namespace

void Paths::SetDataDirOverride(const fs::path& folder)
{
    // Made absolute now, so a later change of working directory does not move the folder.
    State().dataOverride = folder.empty() ? fs::path() : Absolute(folder);
    State().dataDir.clear();
}

void Paths::SetContentDirOverride(const fs::path& folder)
{
    State().contentOverride = folder.empty() ? fs::path() : Absolute(folder);
    State().contentDir.clear();
}

void Paths::SetExecutablePath(const fs::path& executable)
{
    State().executable = executable;
    // Only the content search uses the executable, so the data folder stays remembered.
    State().contentDir.clear();
}

FileSystem::PathResult Paths::DataDir()
{
    PathsState& state = State();
    if (!state.dataDir.empty()) {
        return Found(state.dataDir);
    }

    fs::path folder;
    if (!state.dataOverride.empty()) {
        folder = state.dataOverride;
    } else if (const fs::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) {
        folder = xdg / "cindral";
    } else if (const fs::path home = Environment("HOME"); home.is_absolute()) {
        folder = home / ".local" / "share" / "cindral";
    } else {
        return Failed("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path; "
                      "pass --data-dir");
    }
    folder = folder.lexically_normal();

    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(folder, error);
    if (error) {
        return Failed("cannot create the data folder " + FileSystem::Quote(folder) + ": " + error.message());
    }
    state.dataDir = folder;
    return Found(folder);
}

FileSystem::PathResult Paths::ContentDir()
{
    PathsState& state = State();
    if (!state.contentDir.empty()) {
        return Found(state.contentDir);
    }

    // For folders named explicitly: it returns a result either way, so a bad one ends the search
    // instead of reaching the candidates below.
    const auto chosen = [&](const fs::path& folder, const char* from) {
        if (!IsFolder(folder)) {
            return Failed("the content folder " + FileSystem::Quote(folder) + " given by " + from + " is not a folder");
        }
        state.contentDir = folder;
        return Found(folder);
    };
    if (!state.contentOverride.empty()) {
        return chosen(state.contentOverride, "--content-dir");
    }
    if (const fs::path fromEnvironment = Environment("CINDRAL_CONTENT_DIR"); !fromEnvironment.empty()) {
        return chosen(Absolute(fromEnvironment), "CINDRAL_CONTENT_DIR");
    }

    std::vector<fs::path> candidates;
    if (const fs::path executable = ExecutablePath(); !executable.empty()) {
        // For "/opt/game/bin/app" the candidates are "/opt/game/bin/content" and then
        // "/opt/game/content".
        const fs::path folder = executable.parent_path();
        candidates.push_back(folder / "content");
        candidates.push_back(folder.parent_path() / "content");
    }
#ifdef CINDRAL_SOURCE_CONTENT_DIR
    candidates.emplace_back(CINDRAL_SOURCE_CONTENT_DIR);
#endif
    std::string tried;
    for (const fs::path& candidate : candidates) {
        const fs::path folder = candidate.lexically_normal();
        if (IsFolder(folder)) {
            state.contentDir = folder;
            return Found(folder);
        }
        // Collects the rejected folders in search order, so the final message shows where it
        // looked.
        tried += (tried.empty() ? "" : ", ") + FileSystem::Quote(folder);
    }
    return Failed("no content folder found (tried " + (tried.empty() ? std::string("nothing") : tried) +
                  "); pass --content-dir or set CINDRAL_CONTENT_DIR");
}

// Replaces the whole state, including the executable path that was set.
void Paths::Reset() { State() = PathsState{}; }

} // namespace Brasswick::Engine
