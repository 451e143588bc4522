#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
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
// and troops), the canticles taken and the run's awakening gauge (at launch the offered
// mission's own gauge, at the return the mission's final one). The rest of the run comes with
// the deployment screens (which also save the mission, troops and canticles).
class Deployment : public Brasswick::Engine::Serializable {
public:
    Deployment();
    ~Deployment() override;

    std::shared_ptr<Hub::Mission> mission;
    std::vector<std::shared_ptr<EntityData>> troops;
    std::vector<std::shared_ptr<Canticle>> canticles;
    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> awakeGauge;

    const std::shared_ptr<Hub::Mission>& Mission() const { return mission; }
    const std::vector<std::shared_ptr<EntityData>>& Troops() const { return troops; }
    const std::vector<std::shared_ptr<Canticle>>& Canticles() const { return canticles; }

    // Empties the run: no mission, troops or canticles. The gauge stays (the report reads it).
    void Reset();

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
