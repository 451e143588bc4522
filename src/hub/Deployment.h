#pragma once

#include "hub/MissionData.h"
#include "hub/StatsContainer.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonAwakeGauge;
}

namespace Cindral::Hub {

class Canticle;
class EntityData;
class Mission;

// The record of one mission run, from its launch in the hub to its report. Saved whole in the
// hub record and in the mission record. Here: the mission, the unit records sent (commanders
// and troops), the canticles taken, the run's awakening gauge (at launch the offered mission's
// own gauge, at the return the mission's final one), how the run ended, what became of each
// unit sent, the run's statistics and the currency it collected.
class Deployment : public Brasswick::Engine::Serializable {
public:
    using MISSION_STATE = MissionData::MISSION_STATE;

    // What became of one commander.
    struct ForgewrightDataResult {
        int currentLife = 0;
        bool dead = false;
        void Serialize(Brasswick::Engine::Archive& archive);
    };
    // What became of one troop: the life left of each of its units (0 for a unit lost).
    struct TroopDataResult {
        std::vector<int> lifeCurrents;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    Deployment();
    ~Deployment() override;

    std::shared_ptr<Hub::Mission> mission;
    std::vector<std::shared_ptr<EntityData>> troops;
    std::vector<std::shared_ptr<Canticle>> canticles;
    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> awakeGauge;
    MISSION_STATE missionState = MISSION_STATE::PENDING;
    // Per unit record sent, in the order the mission reported them.
    std::vector<std::pair<std::shared_ptr<EntityData>, ForgewrightDataResult>> forgewrightResult;
    std::vector<std::pair<std::shared_ptr<EntityData>, TroopDataResult>> troopResult;
    // The run's statistics; none until the mission hands them over.
    std::shared_ptr<StatsContainer> stats;
    // The currency collected during the run.
    int dataEarned = 0;

    const std::shared_ptr<Hub::Mission>& Mission() const { return mission; }
    const std::vector<std::shared_ptr<EntityData>>& Troops() const { return troops; }
    const std::vector<std::shared_ptr<Canticle>>& Canticles() const { return canticles; }

    // The run's total currency earned. Here the currency collected during the run: the payments
    // for units, enemies and objectives join it with the report that pays them.
    int DataEarnedTotal() const { return dataEarned; }

    // Empties the run: no mission, troops or canticles. The gauge stays (the report reads it).
    void Reset();

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
