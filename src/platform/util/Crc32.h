#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// CRC-32 as in IEEE 802.3 / zlib (reflected 0xEDB88320, initial and final complement).
class Crc32 {
public:
    static std::uint32_t Of(std::span<const std::byte> bytes);
    static std::uint32_t Of(std::string_view text);
    // Nothing when the file cannot be opened or read.
    static std::optional<std::uint32_t> OfFile(const std::filesystem::path& path);
    // Always 8 lower-case hexadecimal digits, most significant byte first ("cbf43926").
    static std::string Hex(std::uint32_t crc);
};

} // namespace Brasswick::Engine
