/*
 * Archives the three buff templates of the entity configuration after the base asset's fields, and
 * gives access to the configuration that the entity library holds.
 */
#include "entities/EntityConfig.h"

#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "data/BuffSepulchanBerserk.h"
#include "entities/EntityLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

EntityConfig::EntityConfig() = default;
EntityConfig::~EntityConfig() = default;

void EntityConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("buffRaggantBleedingTarget", buffRaggantBleedingTarget);
    archive.Field("buffRaggantMovement", buffRaggantMovement);
    archive.Field("buffUpdateSepulchanSpearBerserk", buffUpdateSepulchanSpearBerserk);
}

// Null has two causes: no library instance, or a library without a configuration. The pointer
// passes no ownership to the caller.
const EntityConfig* EntityConfig::Current()
{
    const auto* library = Brasswick::Libraries::EntityLibrary::Instance();
    return library ? library->entityConfig.get() : nullptr;
}

} // namespace Cindral::Dungeon::Entities
