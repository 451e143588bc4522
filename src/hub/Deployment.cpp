#include "hub/Deployment.h"

#include "hub/Canticle.h"
#include "hub/EntityData.h"
#include "hub/Mission.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

namespace Cindral::Hub {

Deployment::Deployment() = default;
Deployment::~Deployment() = default;

void Deployment::ForgewrightDataResult::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("currentLife", currentLife);
    archive.Field("dead", dead);
}

void Deployment::TroopDataResult::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("lifeCurrents", lifeCurrents);
}

void Deployment::Reset()
{
    mission.reset();
    troops.clear();
    canticles.clear();
}

void Deployment::Serialize(Brasswick::Engine::Archive& archive)
{
    // The mission, troops and canticles join the saved form with the deployment screens, which
    // fill them; kept slots keep their bytes until then.
    archive.Field("awakeGauge", awakeGauge);
    archive.Field("missionState", missionState);
    archive.Field("forgewrightResult", forgewrightResult);
    archive.Field("troopResult", troopResult);
    archive.Field("stats", stats);
    archive.Field("dataEarned", dataEarned);
    if (archive.IsReading() && !MissionData::IsValid(missionState)) archive.Fail("unknown value of missionState");
}

} // namespace Cindral::Hub
