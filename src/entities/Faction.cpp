#include "entities/Faction.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Entities {

void Faction::FactionRelation::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("otherFaction", otherFaction);
    Saves::SaveChecks::Enum(archive, "relation", relation, static_cast<bool (*)(RELATION_TYPE)>(&Faction::IsValid));
}

Faction::RELATION_TYPE Faction::Compare(const Faction* other) const
{
    for (const FactionRelation& entry : relations) {
        if (entry.otherFaction.get() == other && other) return entry.relation;
    }
    return RELATION_TYPE::NONE;
}

void Faction::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "factionType", type, static_cast<bool (*)(TYPE)>(&Faction::IsValid));
    archive.Field("displayName", displayName);
    archive.Field("description", description);
    archive.Field("relations", relations);
}

bool Faction::IsValid(TYPE value)
{
    return value >= TYPE::NEUTRAL && value <= TYPE::KYRATHI;
}

bool Faction::IsValid(RELATION_TYPE value)
{
    return value >= RELATION_TYPE::NONE && value <= RELATION_TYPE::FRIEND;
}

} // namespace Cindral::Dungeon::Entities
