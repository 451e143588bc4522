#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace Cindral::Saves {

// Checksum texts of the save files: the CRC-32 as 8 lower-case hexadecimal digits.
class Crc32Utils {
public:
    static std::string GetCrc32(std::span<const std::byte> bytes);
    // The empty text when the file cannot be read (through the save file system).
    static std::string GetCrc32(const std::filesystem::path& path);
};

} // namespace Cindral::Saves
