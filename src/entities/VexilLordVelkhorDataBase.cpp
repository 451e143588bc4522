/*
 * Serializes Velkhor's lines for taunting, dying and winning on top of the shared fields.
 * Sentences and sound events are separate lists under separate keys, and nothing here checks that
 * their lengths match.
 */
#include "entities/VexilLordVelkhorDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Entities {

void VexilLordVelkhorDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
    archive.Field("tauntSentencesEvent", tauntSentencesEvent);
    archive.Field("deathSentences", deathSentences);
    archive.Field("deathSentencesEvent", deathSentencesEvent);
    archive.Field("winSentences", winSentences);
    archive.Field("winSentencesEvent", winSentencesEvent);
}

} // namespace Cindral::Dungeon::Entities
