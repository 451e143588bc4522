/*
 * Passes Ashbarad's taunt data and two turn settings to the archive, each under its own key, after
 * the shared definition fields.
 */
#include "entities/VexilLordAshbaradDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Entities {

void VexilLordAshbaradDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    // Without this call the inherited fields would be skipped.
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
    archive.Field("tauntSentencesEvent", tauntSentencesEvent);
    archive.Field("turnsInBattlefield", turnsInBattlefield);
    archive.Field("turnsInSafety", turnsInSafety);
}

} // namespace Cindral::Dungeon::Entities
