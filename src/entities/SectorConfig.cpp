/*
 * Passes a sector's settings through the archive under their member names, then rejects a sector
 * that was read with an invalid tileset. The base class part goes first.
 */
#include "entities/SectorConfig.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

#include <string>

namespace Cindral::Dungeon::Entities {

SectorConfig::SectorConfig() = default;
SectorConfig::~SectorConfig() = default;

void SectorConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("sector", sector);
    archive.Field("sectorColor", sectorColor);
    archive.Field("sectorBanner", sectorBanner);
    archive.Field("sectorIllustration", sectorIllustration);
    archive.Field("sectorName", sectorName);
    archive.Field("sectorTitle", sectorTitle);
    archive.Field("sectorDescription", sectorDescription);
    archive.Field("sectorGamePlayDescription", sectorGamePlayDescription);
    archive.Field("sectorBoss", sectorBoss);
    archive.Field("displayUnlockPopup", displayUnlockPopup);
    archive.Field("introductionDialog", introductionDialog);
    // The check has to follow the sector field, as it tests the value just read; writing skips it.
    // The message gives the raw number, cast from the enum.
    if (archive.IsReading() && !Exploration::Room::IsValid(sector)) {
        archive.Fail("sector '" + name + "': unknown tileset " + std::to_string(static_cast<int>(sector)));
    }
}

} // namespace Cindral::Dungeon::Entities
