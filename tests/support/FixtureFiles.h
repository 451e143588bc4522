#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Files kept in the source tree as a record of what an earlier build wrote (saved slots, for
// instance). Run a test with CINDRAL_WRITE_FIXTURES=1 to write them afresh from today's code;
// do that only when the file format is meant to change.
namespace FixtureFiles {

inline std::filesystem::path Path(const std::string& relative)
{
    return std::filesystem::path(CINDRAL_TESTS_SOURCE_DIR) / relative;
}

inline bool Rewriting()
{
    const char* flag = std::getenv("CINDRAL_WRITE_FIXTURES");
    return flag != nullptr && std::string(flag) == "1";
}

inline std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace FixtureFiles
