#pragma once

#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonAwakeGauge;
}

namespace Cindral::Hub {

class Blueprint;
class Mission;
class ShipSkill;
class TroopBlueprint;

// A mission on offer or finished: its result, its own awakening gauge and the rewards it
// promises. Saved whole in the story record; the gauge is held by reference (the run's
// deployment shares it).
class MissionData : public Brasswick::Engine::Serializable {
public:
    enum class MISSION_STATE : std::int32_t { FAILED = 0, SUCCESS = 1, PENDING = 2 };
    static bool IsValid(MISSION_STATE state) { return state >= MISSION_STATE::FAILED && state <= MISSION_STATE::PENDING; }

    // The default draw: for each reward of the mission in order (nulls skipped), a blueprint,
    // ship-skill or troop reward draws its item, leaving out those already drawn for this
    // record, and a drawn item is appended to its list. Other kinds draw nothing.
    static void SetupRewards(MissionData& record);

    // Draws the rewards a new record promises; SetupRewards unless a test installs its own
    // (empty: nothing drawn).
    using RewardDraw = std::function<void(MissionData&)>;
    static inline RewardDraw rewardDraw = &MissionData::SetupRewards;

    // For the serializer: every field empty.
    MissionData();
    // Stores both, creates an empty gauge and empty reward lists, then draws the rewards.
    MissionData(std::shared_ptr<Mission> mission, MISSION_STATE state);
    ~MissionData() override;

    MISSION_STATE state = MISSION_STATE::FAILED;
    std::shared_ptr<Mission> mission;
    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> awakeGauge;
    std::vector<std::shared_ptr<Blueprint>> blueprintRewards;
    std::vector<std::shared_ptr<ShipSkill>> shipSkillRewards;
    std::vector<std::shared_ptr<TroopBlueprint>> troopBlueprintRewards;

    // The deployment capacity of the offered mission: the configuration's base capacity plus
    // the points the current campaign's ship upgrades add (no configuration or campaign adds
    // nothing).
    int GetDeploymentPoints() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
