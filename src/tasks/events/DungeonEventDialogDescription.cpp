/*
 * Loads and saves one dialog line: who speaks it, its text and its sound settings.
 */
#include "tasks/events/DungeonEventDialogDescription.h"

#include "platform/serialization/Archive.h"
#include "ui/Character.h"

namespace Cindral::Dungeon::Exploration {

// Defined here because the header only forward-declares Character, while this file includes the
// full type.
DungeonEventDialogDescription::DungeonEventDialogDescription() = default;
DungeonEventDialogDescription::~DungeonEventDialogDescription() = default;

void DungeonEventDialogDescription::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("character", character);
    archive.Field("description", description);
    archive.Field("onlyOneSentence", onlyOneSentence);
    archive.Field("oneSoundEventOnly", oneSoundEventOnly);
    archive.Field("customFmodEvent", customFmodEvent);
}

} // namespace Cindral::Dungeon::Exploration
