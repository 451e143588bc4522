#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Cindral::Tools {

// File names the makers' tools build from content (template names, label texts): letters,
// digits, '_', '-', '.' and blanks are kept, anything else (separators included) becomes '_',
// leading dots are dropped, and an empty result reads "unnamed". Each write stays in its folder.
class ToolFileName {
public:
    static std::string Safe(std::string_view text);
    // `folder`/<safe name>, after creating `folder` and its parents. False with an error naming
    // the folder when it cannot be made.
    static bool PrepareFolder(const std::filesystem::path& folder, std::string& error);
    // Writes `bytes` to `folder`/<safe name>, creating the folders; an error naming the path is
    // logged on failure.
    static bool Write(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
};

} // namespace Cindral::Tools
