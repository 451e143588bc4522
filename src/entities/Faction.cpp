/*
 * Answers how one faction stands to another from a table of relations, and reads and writes that
 * table. Loading range-checks the enum values through the IsValid overloads, then OnLoaded looks
 * for an entry naming the faction itself. Factions are matched by address, not by name or guid.
 */
#include "entities/Faction.h"

#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

void Faction::FactionRelation::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("otherFaction", otherFaction);
    // The cast picks one of the two IsValid overloads, whose bare name would be ambiguous here.
    Saves::SaveChecks::Enum(archive, "relation", relation, static_cast<bool (*)(RELATION_TYPE)>(&Faction::IsValid));
}

Faction::RELATION_TYPE Faction::Compare(const Faction* other) const
{
    for (const FactionRelation& entry : relations) {
        // Without the test of other, a null argument would match an entry whose faction is null;
        // null gives NONE instead.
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

void Faction::OnLoaded()
{
    // A table that forgets the faction itself leaves its own units no relation to each other,
    // which is rarely meant; a faction that names itself with another relation means it.
    const bool namesItself = std::any_of(relations.begin(), relations.end(),
                                         [this](const FactionRelation& entry) { return entry.otherFaction.get() == this; });
    if (namesItself) return;
    Brasswick::Engine::Log::Warning("Faction '" + name + "' (" + guid.ToString() +
                                    ") is not SAME to itself: its table does not name it, so its sides' same-side "
                                    "queries find nothing");
}

bool Faction::IsValid(TYPE value)
{
    // Relies on the enumerators being contiguous: 3 passes, 4 and -1 do not. A new last enumerator
    // must move the upper bound.
    return value >= TYPE::NEUTRAL && value <= TYPE::KYRATHI;
}

bool Faction::IsValid(RELATION_TYPE value)
{
    return value >= RELATION_TYPE::NONE && value <= RELATION_TYPE::FRIEND;
}

} // namespace Cindral::Dungeon::Entities
