#pragma once

#include "hub/MissionReward.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class ForgewrightDataBase;
}

namespace Cindral::Hub {

// One more commander for the player's order.
class MissionRewardForgewright : public MissionReward {
public:
    std::shared_ptr<Dungeon::Entities::ForgewrightDataBase> forgewrightDataBase;

    MissionRewardForgewright();
    ~MissionRewardForgewright() override;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
