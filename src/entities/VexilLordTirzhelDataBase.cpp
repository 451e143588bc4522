/*
 * Serializes Tirzhel's taunts together with the raggant settings: the number per turn, the maximum
 * and the hit points restored for each.
 */
#include "entities/VexilLordTirzhelDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Entities {

void VexilLordTirzhelDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    // Covers the inherited fields, which the lines below do not repeat.
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
    archive.Field("tauntSentencesEvent", tauntSentencesEvent);
    archive.Field("raggantsPerTurn", raggantsPerTurn);
    archive.Field("maxRaggants", maxRaggants);
    archive.Field("hpRestoredPerRaggant", hpRestoredPerRaggant);
}

} // namespace Cindral::Dungeon::Entities
