#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Hub {

// The progress of one battle objective, saved with the battle.
class ObjectiveBattleData : public Brasswick::Engine::Serializable {
public:
    Brasswick::Engine::Guid battleObjectiveGuid;
    std::int32_t startFullTurnSurvive = 0;
    bool isStarted = false;
    bool isCompleted = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Every enemy prop already scanned in the battle, whatever objective it belongs to.
    static std::vector<Dungeon::Entities::NodeVexilProps*> GetScannedOthrin();
};

} // namespace Cindral::Hub
