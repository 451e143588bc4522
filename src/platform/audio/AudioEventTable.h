#pragma once

#include "platform/audio/AudioEventDescription.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

// The content's event table (content/audio/events.json): event and snapshot paths, the files
// they play and how, and the bus tree. A bad entry is skipped with a message naming it; the
// good ones stay.
class AudioEventTable {
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxEvents = 4096;
    static constexpr std::size_t kMaxBuses = 256;
    static constexpr std::size_t kMaxPathBytes = 256;
    static constexpr std::size_t kMaxFilesPerEvent = 32;
    static constexpr std::size_t kMaxParameters = 16;

    // Replaces the table with the file's; returns the problems found (empty when none).
    std::vector<std::string> LoadFile(const std::filesystem::path& file);
    std::vector<std::string> LoadText(std::string_view json, std::string_view source);

    const AudioEventDescription* Find(std::string_view path) const;
    // A message per sound file that is not a regular file inside `contentRoot`.
    std::vector<std::string> MissingFiles(const std::filesystem::path& contentRoot) const;
    // Every bus path, parents before their children, "Bus:/" first.
    const std::vector<std::string>& Buses() const { return buses; }
    std::size_t Size() const { return events.size(); }

    // "Bus:/SFX_MASTER/Reverb" -> "Bus:/SFX_MASTER"; "Bus:/X" -> "Bus:/"; "Bus:/" -> "".
    static std::string ParentBus(std::string_view bus);
    // A content-relative file path with no "..", no root and no empty part.
    static bool IsSafeRelativeFile(std::string_view file);

private:
    void AddBus(const std::string& path);

    std::map<std::string, AudioEventDescription, std::less<>> events;
    std::vector<std::string> buses{"Bus:/"};
};

} // namespace Brasswick::Engine
