#include "hub/Canticle.h"

#include "hub/CanticleUnlockObjective.h"

#include "data/LocalizableItems.h"
#include "framework/Localization/ILocalizable.h"

#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Hub {

Canticle::Canticle() = default;
Canticle::~Canticle() = default;

bool Canticle::IsUnlocked(const StatsContainer& stats) const
{
    return !unlockObjective || unlockObjective->Unlocked(stats);
}

void Canticle::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // A content file's "type" names its asset type, so the kind is written under another key.
    archive.Field("canticleType", type);
    archive.Field("level", level);
    archive.Field("canticleName", canticleName);
    archive.Field("canticleFluff", canticleFluff);
    archive.Field("icon", icon);
    Dungeon::Data::LocalizableItems::Field(archive, "canticleDescriptions", canticleDescriptions);
    archive.Field("unlockObjective", unlockObjective);
    if (!archive.IsReading()) return;
    if (type < CANTICLE::NONE || type > CANTICLE::CIPHRANT_HARVEST) {
        archive.Fail("canticle '" + name + "': unknown type " + std::to_string(static_cast<int>(type)));
    }
    if (level < CANTICLE_LEVEL::LVL_1 || level > CANTICLE_LEVEL::LVL_3) {
        archive.Fail("canticle '" + name + "': unknown level " + std::to_string(static_cast<int>(level)));
    }
}

} // namespace Cindral::Hub
