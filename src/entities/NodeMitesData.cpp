/*
 * Fills a swarm's member life and counts at setup, and archives them after the inherited fields.
 */
#include "entities/NodeMitesData.h"

#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeMitesData::SetupKind(const EntityControllableDataBase* definition)
{
    // The two casts are independent: a null pointer or another class skips its own copy and leaves
    // those fields unchanged.
    if (const auto* swarm = dynamic_cast<const VexilMiteDataBase*>(definition)) miteHealth = swarm->miteHealth;
    if (const auto* mite = dynamic_cast<const VexilMite*>(entity)) {
        initialNumber = mite->number;
        currentNumber = mite->number;
    }
}

void NodeMitesData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableData::Serialize(archive);
    archive.Field("initialNumber", initialNumber);
    archive.Field("currentNumber", currentNumber);
    archive.Field("miteHealth", miteHealth);
}

} // namespace Cindral::Dungeon::Entities
