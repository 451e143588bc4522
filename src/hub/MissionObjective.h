#pragma once

#include "hub/Objective.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Hub {

class MissionReward;

// A mission's objective on the exploration map: the dungeon events the player has to complete.
// Here: the events it requires; its progress rules come with the mission objectives work.
class MissionObjective : public Dungeon::Exploration::Objective {
public:
    MissionObjective();
    ~MissionObjective() override;

    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>> events;
    // What completing it pays, in order; may hold empty entries.
    std::vector<std::shared_ptr<MissionReward>> rewards;

    const std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>>& GetEvents() const { return events; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
