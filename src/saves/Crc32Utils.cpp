/*
 * Computes checksums of bytes in memory or of a whole file, read with no size cap. An empty file
 * still gets its 8 digits, unlike a failed read.
 */
#include "saves/Crc32Utils.h"

#include "platform/util/Crc32.h"
#include "saves/SaveFileSystem.h"

#include <cstddef>
#include <limits>

namespace Cindral::Saves {

std::string Crc32Utils::GetCrc32(std::span<const std::byte> bytes)
{
    return Brasswick::Engine::Crc32::Hex(Brasswick::Engine::Crc32::Of(bytes));
}

std::string Crc32Utils::GetCrc32(const std::filesystem::path& path)
{
    auto read = SaveFileSystem::Get().ReadFile(path.string(), std::numeric_limits<std::size_t>::max());
    if (!read) return {};
    return GetCrc32(std::as_bytes(std::span(read.text.data(), read.text.size())));
}

} // namespace Cindral::Saves
