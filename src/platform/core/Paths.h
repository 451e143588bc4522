#pragma once

#include "platform/core/FileSystem.h"

#include <filesystem>

namespace Brasswick::Engine {

// Where the game keeps player data and finds its content.
//
// Data folder, first that applies: the override (--data-dir); $XDG_DATA_HOME/cindral when
// XDG_DATA_HOME is set and absolute; $HOME/.local/share/cindral. It is created on first use.
//
// Content folder, first that applies: the override (--content-dir); $CINDRAL_CONTENT_DIR; a
// "content" folder beside the executable or one level up; the source tree's content folder.
// An override or the variable that names no folder is an error rather than a quiet fallback,
// so a mistyped path never runs the game on other content.
//
// Both are resolved once and remembered until Reset.
class Paths {
public:
    // An empty path clears the override.
    static void SetDataDirOverride(const std::filesystem::path& folder);
    static void SetContentDirOverride(const std::filesystem::path& folder);
    // The executable whose folder is searched for content; /proc/self/exe unless set (tests).
    static void SetExecutablePath(const std::filesystem::path& executable);

    static FileSystem::PathResult DataDir();
    static FileSystem::PathResult ContentDir();

    // Forgets overrides and resolved folders.
    static void Reset();
};

} // namespace Brasswick::Engine
