#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Brasswick::Engine {

// Appends lines to one file of fixed name in a folder, and rotates it once it would grow past
// MaxBytes: the full file becomes "<stem>.1<ext>" (replacing the older one) and a new file
// begins. A line is never split across the two. The file is never written through a
// symbolic link.
class AnalyticsLog {
public:
    static constexpr std::size_t MaxBytes = 1024 * 1024;

    explicit AnalyticsLog(std::filesystem::path filePath);

    // The line and its newline. False, with an error logged, when it cannot be written or is
    // longer than MaxBytes.
    bool Append(std::string_view line);

    const std::filesystem::path& FilePath() const { return path; }
    std::filesystem::path RotatedPath() const;

private:
    std::filesystem::path path;
};

} // namespace Brasswick::Engine
