/*
 * Hands one objective's saved battle progress to the archive field by field, and copies the
 * scanned props into a plain vector that objectives can search.
 */
#include "hub/ObjectiveBattleData.h"

#include "helpers/SearchNodeVexilPropsFactory.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ObjectiveBattleData::Serialize(Brasswick::Engine::Archive& archive)
{
    // The quoted keys name the stored values, independently of the member names.
    archive.Field("battleObjectiveGuid", battleObjectiveGuid);
    archive.Field("startFullTurnSurvive", startFullTurnSurvive);
    archive.Field("isStarted", isStarted);
    archive.Field("isCompleted", isCompleted);
}

std::vector<Dungeon::Entities::NodeVexilProps*> ObjectiveBattleData::GetScannedOthrin()
{
    const auto scanned = Config::SearchNodeVexilPropsFactory::GetAllScanned();
    return {scanned.begin(), scanned.end()};
}

} // namespace Cindral::Hub
