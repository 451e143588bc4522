/*
 * Turns an asset pointer into a number or a text for dumps, testing for null before reading from
 * it.
 */
#include "framework/GameSystems/AssetDebugText.h"

#include "platform/content/ContentAsset.h"
#include "platform/util/Crc32.h"

namespace Brasswick::GameSystems {

std::uint32_t AssetDebugText::HashCode(const Engine::ContentAsset* asset)
{
    // Only the GUID counts, so renaming an asset keeps its hash.
    return asset ? Engine::Crc32::Of(asset->guid.ToString()) : 0u;
}

std::string AssetDebugText::Display(const Engine::ContentAsset* asset)
{
    if (!asset) return "null";
    return asset->name + " (" + std::string(asset->TypeName()) + ")";
}

} // namespace Brasswick::GameSystems
