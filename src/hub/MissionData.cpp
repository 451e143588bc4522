#include "hub/MissionData.h"

#include "hub/Blueprint.h"
#include "hub/Mission.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

namespace Cindral::Hub {

MissionData::MissionData() = default;

MissionData::MissionData(std::shared_ptr<Mission> mission, MISSION_STATE state)
    : state(state), mission(std::move(mission)),
      awakeGauge(std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>())
{
    // A copy: a draw that replaces the seam must not destroy the function it runs in.
    const RewardDraw draw = rewardDraw;
    if (draw) draw(*this);
}

MissionData::~MissionData() = default;

void MissionData::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "state", state, &MissionData::IsValid);
    archive.Field("mission", mission);
    archive.Field("awakeGauge", awakeGauge);
    archive.Field("blueprintRewards", blueprintRewards);
    archive.Field("shipSkillRewards", shipSkillRewards);
    archive.Field("troopBlueprintRewards", troopBlueprintRewards);
}

} // namespace Cindral::Hub
