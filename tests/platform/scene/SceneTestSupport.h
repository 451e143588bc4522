#pragma once

#include <cstdlib>
#include <filesystem>

namespace SceneTests {

// The content set of the source tree (ctest passes it; the build knows it too).
inline std::filesystem::path ContentDir()
{
    if (const char* dir = std::getenv("CINDRAL_CONTENT_DIR")) {
        return dir;
    }
    return CINDRAL_SOURCE_CONTENT_DIR;
}

} // namespace SceneTests
