#include "hub/Canticle.h"

#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Hub {

Canticle::Canticle() = default;
Canticle::~Canticle() = default;

void Canticle::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("type", type);
    archive.Field("level", level);
    archive.Field("canticleName", canticleName);
    if (!archive.IsReading()) return;
    if (type < CANTICLE::NONE || type > CANTICLE::CIPHRANT_HARVEST) {
        archive.Fail("canticle '" + name + "': unknown type " + std::to_string(static_cast<int>(type)));
    }
    if (level < CANTICLE_LEVEL::LVL_1 || level > CANTICLE_LEVEL::LVL_3) {
        archive.Fail("canticle '" + name + "': unknown level " + std::to_string(static_cast<int>(level)));
    }
}

} // namespace Cindral::Hub
