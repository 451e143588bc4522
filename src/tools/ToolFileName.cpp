/*
 * Turns free text into a file name and writes bytes under it. Write cleans the name, prepares the
 * folder and then writes the file; each failure is logged and returned as false.
 */
#include "tools/ToolFileName.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <cctype>
#include <system_error>

namespace Cindral::Tools {

std::string ToolFileName::Safe(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == ' ';
        // The 0x80 test drops non-ASCII bytes whatever the locale says, one '_' per byte: a
        // two-byte UTF-8 letter becomes "__".
        out.push_back(kept && byte < 0x80 ? c : '_');
    }
    const auto first = out.find_first_not_of('.');
    // "../a.csv" is ".._a.csv" by now and ends as "_a.csv"; a text of dots alone ends empty and
    // gets the fallback name.
    out.erase(0, first == std::string::npos ? out.size() : first);
    if (out.empty()) out = "unnamed";
    return out;
}

bool ToolFileName::PrepareFolder(const std::filesystem::path& folder, std::string& error)
{
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // create_directories also returns false when the folder already exists, so its result is
    // ignored and the folder itself is checked.
    if (failed || !std::filesystem::is_directory(folder, failed)) {
        error = "cannot create the folder " + Brasswick::Engine::FileSystem::Quote(folder) +
                (failed ? ": " + failed.message() : std::string());
        return false;
    }
    return true;
}

bool ToolFileName::Write(const std::filesystem::path& folder, std::string_view name, std::string_view bytes)
{
    using Brasswick::Engine::FileSystem;
    const std::filesystem::path path = folder / Safe(name);
    std::string error;
    if (!PrepareFolder(folder, error)) {
        Brasswick::Engine::Log::Error("Writing " + FileSystem::Quote(path) + ": " + error);
        return false;
    }
    const FileSystem::Status written = FileSystem::WriteFileAtomic(path, bytes);
    if (!written.ok) {
        Brasswick::Engine::Log::Error("Writing " + FileSystem::Quote(path) + ": " + written.error);
        return false;
    }
    return true;
}

} // namespace Cindral::Tools
