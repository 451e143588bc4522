/*
 * Answers whether the campaign story counts at least three missions for the mission's tileset; a
 * null mission never passes.
 */
#include "hub/MissionRequirementFenwyra.h"

#include "hub/Mission.h"
#include "saves/SaveDataStarholdStory.h"

namespace Cindral::Hub {

bool MissionRequirementFenwyra::IsRequirementMet(const Mission* mission, const Saves::SaveDataStarholdStory& story) const
{
    return mission && story.GetNbMissions(mission->tileset) >= MISSIONS_DONE_NEEDED;
}

} // namespace Cindral::Hub
