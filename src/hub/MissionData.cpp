/*
 * Keeps one mission's state, gauge and promised rewards, and works out its deployment capacity. A
 * record built from a mission draws its rewards once, in the constructor; one made for the
 * serializer starts empty and gets the drawn items from the archive, so loading does not draw
 * again.
 */
#include "hub/MissionData.h"

#include "saves/GameplayConfig.h"
#include "config/IntExtensions.h"
#include "hub/Blueprint.h"
#include "hub/Mission.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataStarholdTech.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Cindral::Hub {

MissionData::MissionData() = default;

// The mission and gauge are set before the draw runs, so the draw receives a record it can already
// read from.
MissionData::MissionData(std::shared_ptr<Mission> mission, MISSION_STATE state)
    : state(state), mission(std::move(mission)),
      awakeGauge(std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>())
{
    // A copy: a draw that replaces the seam must not destroy the function it runs in.
    const RewardDraw draw = rewardDraw;
    if (draw) draw(*this);
}

MissionData::~MissionData() = default;

void MissionData::SetupRewards(MissionData& record)
{
    // Without a mission there is nothing to draw from, and the lists stay as they are.
    if (!record.mission) return;
    for (const auto& reward : record.mission->GetRewards()) {
        if (!reward) continue;
        if (const auto* blueprint = dynamic_cast<const MissionRewardBlueprint*>(reward.get())) {
            // The list goes into the draw before the new item is added: the first blueprint reward
            // sees an empty list, the second sees the first one's item. A draw that gives null
            // adds nothing, so a list can be shorter than the mission's rewards.
            if (auto item = blueprint->GetBlueprint(&record.blueprintRewards)) record.blueprintRewards.push_back(std::move(item));
        } else if (const auto* shipSkill = dynamic_cast<const MissionRewardShipSkill*>(reward.get())) {
            if (auto item = shipSkill->GetShipSkill(&record.shipSkillRewards)) record.shipSkillRewards.push_back(std::move(item));
        } else if (const auto* troop = dynamic_cast<const MissionRewardTroop*>(reward.get())) {
            if (auto item = troop->GetTroopBlueprint(&record.troopBlueprintRewards)) {
                record.troopBlueprintRewards.push_back(std::move(item));
            }
        }
    }
}

int MissionData::GetDeploymentPoints() const
{
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    // The sum is taken in 64 bits because two large int values would overflow before Saturate
    // could act: 2147483647 plus 1 is held at 2147483647.
    const std::int64_t base = config ? config->baseMissionDeploymentCapacity : 0;
    const std::int64_t added = tech ? tech->additionalDeploymentPoints : 0;
    // Both numbers come from files: the sum is held to the int range.
    return Boot::IntExtensions::Saturate(base + added);
}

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
