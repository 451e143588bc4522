/*
 * Computes CRC-32 over memory or a file by feeding zlib's crc32 piece by piece. Each step takes
 * the previous result as its start value, so the split into pieces does not change the checksum,
 * and empty input gives 0.
 */
#include "platform/util/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

namespace Brasswick::Engine {

namespace {

std::uint32_t Update(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
    // zlib takes a uInt length; feed large buffers in slices.
    constexpr std::size_t slice = std::numeric_limits<uInt>::max();
    uLong value = crc;
    while (size > 0) {
        const std::size_t n = std::min(size, slice);
        value = crc32(value, data, static_cast<uInt>(n));
        data += n;
        size -= n;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::uint32_t Crc32::Of(std::span<const std::byte> bytes)
{
    return Update(0, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::uint32_t Crc32::Of(std::string_view text)
{
    return Update(0, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::optional<std::uint32_t> Crc32::OfFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, 64 * 1024> buffer;
    std::uint32_t crc = 0;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and puts the stream in its fail state, yet its
        // bytes still count; gcount tells how many there are.
        const std::streamsize got = in.gcount();
        if (got > 0) crc = Update(crc, reinterpret_cast<const unsigned char*>(buffer.data()), static_cast<std::size_t>(got));
    }
    // Reaching the end of the file also sets the fail state, so bad() is what marks a real read
    // error.
    if (in.bad()) return std::nullopt;
    return crc;
}

std::string Crc32::Hex(std::uint32_t crc)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    // Fills from the right, lowest four bits first: 0x1A writes a, then 1, then six zeros.
    for (int i = 7; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = digits[crc & 0x0F];
        crc >>= 4;
    }
    return text;
}

} // namespace Brasswick::Engine
