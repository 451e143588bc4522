/*
 * Reads and writes the boss definition, base fields first, then its taunts and fire-wave damage,
 * leaving a range just read in ascending order.
 */
#include "entities/VexilOrrivaxDataBase.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Entities {

void VexilOrrivaxDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("tauntCharacter", tauntCharacter);
    archive.Field("tauntSentences", tauntSentences);
    archive.Field("tauntSentencesEvent", tauntSentencesEvent);
    archive.Field("minDamageFireWave", minDamageFireWave);
    archive.Field("maxDamageFireWave", maxDamageFireWave);
    // Equal bounds pass; 9 and 4 are reported, then become 4 and 9.
    if (archive.IsReading() && minDamageFireWave > maxDamageFireWave) {
        archive.Error("minDamageFireWave " + std::to_string(minDamageFireWave) + " is above maxDamageFireWave " +
                      std::to_string(maxDamageFireWave) + "; the range reads lowest first");
        // Swapped after the message is built, so the error quotes the values as authored.
        std::swap(minDamageFireWave, maxDamageFireWave);
    }
}

} // namespace Cindral::Dungeon::Entities
