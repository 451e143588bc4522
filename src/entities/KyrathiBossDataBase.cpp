/*
 * Passes the shared unit definition's fields to the archive first, then the speaker of the taunts
 * and their sentences.
 */
#include "entities/KyrathiBossDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Entities {

void KyrathiBossDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
}

} // namespace Cindral::Dungeon::Entities
