#pragma once

#include <cstdlib>
#include <filesystem>

namespace SceneTests {

// The content the tests read: the shipped set with the tests' own laid over it (ctest passes
// it; the build knows it too).
inline std::filesystem::path ContentDir()
{
    if (const char* dir = std::getenv("CINDRAL_CONTENT_DIR")) {
        return dir;
    }
    return CINDRAL_TEST_CONTENT_DIR;
}

} // namespace SceneTests
