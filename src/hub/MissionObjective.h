#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Hub {

class MissionReward;
class ObjectiveCompleteSpecificsEvents;

// A mission's objective as its definition holds it: the dungeon objective the map must hold
// and what completing it pays.
class MissionObjective : public Brasswick::Engine::Serializable {
public:
    MissionObjective();
    ~MissionObjective() override;

    // None for a mission without a map objective.
    std::shared_ptr<ObjectiveCompleteSpecificsEvents> completeSpecificsEvents;
    // What completing it pays, in order; may hold empty entries.
    std::vector<std::shared_ptr<MissionReward>> rewards;

    const std::shared_ptr<ObjectiveCompleteSpecificsEvents>& GetObjective() const { return completeSpecificsEvents; }
    // The dungeon objective's events; empty without one.
    const std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>>& GetEvents() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
