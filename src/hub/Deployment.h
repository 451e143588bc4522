#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonAwakeGauge;
}

namespace Cindral::Hub {

// The record of one mission run, from its launch in the hub to its report. Saved whole in the
// hub record and in the mission record. Here: the run's awakening gauge (at launch the offered
// mission's own gauge, at the return the mission's final one). The rest of the run comes with
// the deployment screens.
class Deployment : public Brasswick::Engine::Serializable {
public:
    Deployment();
    ~Deployment() override;

    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> awakeGauge;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
