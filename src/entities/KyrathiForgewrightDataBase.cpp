/*
 * Passes the shared unit definition's fields to the archive first, then the commander identity
 * under its own key.
 */
#include "entities/KyrathiForgewrightDataBase.h"

#include "hub/ForgewrightInfo.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void KyrathiForgewrightDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("info", info);
}

} // namespace Cindral::Dungeon::Entities
