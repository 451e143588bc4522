/*
 * Extends the shared definition's serialization with Morkhal's taunt speaker, sentences and sound
 * events.
 */
#include "entities/VexilLordMorkhalDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Entities {

void VexilLordMorkhalDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    // This override replaces the base version, so inherited fields need the explicit call.
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
    archive.Field("tauntSentencesEvent", tauntSentencesEvent);
}

} // namespace Cindral::Dungeon::Entities
