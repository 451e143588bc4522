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
class ForgewrightData;
class Mission;

// The record of one mission run, from its launch in the hub to its report. Saved whole in the
// hub record (current run and history) and in the mission record. It holds what was sent (the
// mission, the unit records: commanders first, then troops, and the canticles taken), the
// run's awakening gauge (at launch the offered mission's own gauge, at the return the
// mission's final one) and what came back: how the run ended, what became of each unit sent,
// the run's statistics and the currency it collected. Its sums say what the report pays.
class Deployment : public Brasswick::Engine::Serializable {
public:
    using MISSION_STATE = MissionData::MISSION_STATE;

    // What became of one commander: its health at the end (0 when dead).
    struct ForgewrightDataResult {
        int currentLife = 0;
        bool dead = false;
        void Serialize(Brasswick::Engine::Archive& archive);
    };
    // What became of one troop record: the health at the end of each of its units that took
    // part, in the order they were found (0 for a unit lost).
    struct TroopDataResult {
        std::vector<int> lifeCurrents;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    // A run of nothing yet: what a record read from a file starts from.
    Deployment();
    Deployment(std::vector<std::shared_ptr<EntityData>> troops, std::vector<std::shared_ptr<Canticle>> canticles,
               std::shared_ptr<Hub::Mission> mission);
    ~Deployment() override;

    std::shared_ptr<Hub::Mission> mission;
    std::vector<std::shared_ptr<EntityData>> troops;
    std::vector<std::shared_ptr<Canticle>> canticles;
    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> awakeGauge;
    // SUCCESS until the return sets how the run really ended.
    MISSION_STATE missionState = MISSION_STATE::SUCCESS;
    // Keyed by the very records sent, in the order the return reported them.
    std::vector<std::pair<std::shared_ptr<ForgewrightData>, ForgewrightDataResult>> forgewrightResult;
    std::vector<std::pair<std::shared_ptr<EntityData>, TroopDataResult>> troopResult;
    // The run's statistics; null only when a file says so.
    std::shared_ptr<StatsContainer> stats;
    // The currency collected during the run.
    int dataEarned = 0;

    const std::shared_ptr<Hub::Mission>& Mission() const { return mission; }
    void Mission(std::shared_ptr<Hub::Mission> value) { mission = std::move(value); }
    const std::vector<std::shared_ptr<EntityData>>& Troops() const { return troops; }
    void Troops(std::vector<std::shared_ptr<EntityData>> value) { troops = std::move(value); }
    const std::vector<std::shared_ptr<Canticle>>& Canticles() const { return canticles; }
    void Canticles(std::vector<std::shared_ptr<Canticle>> value) { canticles = std::move(value); }

    // `dataEarned` and the four parts below, held to the int range.
    int DataEarnedTotal() const;
    // Zero or less: for each commander, 10 per point of health it ended below its maximum
    // (its record's health-maximum attribute, truncated). A life read beyond 0..maximum counts
    // as the nearer bound.
    int GetForgewrightsReward() const;
    // For each unit of each troop record, the refund of its deployment cost by the health it
    // ended with. A record without definition refunds nothing (warned).
    int GetTroopsReward() const;
    // For each enemy killed, the end-of-mission score of its kind's definition; 0 without
    // statistics, kinds without definition count nothing.
    int GetVexilsReward() const;
    // The first currency reward of the mission's primary objective with the campaign's
    // modifier; 0 without mission, objective or such a reward.
    int GetObjectiveReward() const;

    // Empties the run: no mission, troops or canticles. The results and the gauge stay (the
    // report reads them).
    void Reset();

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
