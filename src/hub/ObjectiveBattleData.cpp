#include "hub/ObjectiveBattleData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ObjectiveBattleData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("battleObjectiveGuid", battleObjectiveGuid);
    archive.Field("startFullTurnSurvive", startFullTurnSurvive);
    archive.Field("isStarted", isStarted);
    archive.Field("isCompleted", isCompleted);
}

} // namespace Cindral::Hub
