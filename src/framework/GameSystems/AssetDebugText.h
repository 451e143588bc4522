#pragma once

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::GameSystems {

// How debug dumps show an asset: a hash code (the CRC-32 of its GUID text, stable across
// runs) and a display text "<name> (<type>)"; a null asset shows as "null" with hash 0.
class AssetDebugText {
public:
    static std::uint32_t HashCode(const Engine::ContentAsset* asset);
    static std::string Display(const Engine::ContentAsset* asset);
};

} // namespace Brasswick::GameSystems
