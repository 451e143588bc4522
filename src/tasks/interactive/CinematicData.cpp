/*
 * Passes the GUIDs of the played steps through the archive as a single field.
 */
#include "tasks/interactive/CinematicData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Interactive {

void CinematicData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("cinematicStepDone", cinematicStepDone);
}

} // namespace Cindral::Dungeon::Interactive
