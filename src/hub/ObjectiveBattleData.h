#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <cstdint>

namespace Cindral::Hub {

// The progress of one battle objective, saved with the battle.
class ObjectiveBattleData : public Brasswick::Engine::Serializable {
public:
    Brasswick::Engine::Guid battleObjectiveGuid;
    std::int32_t startFullTurnSurvive = 0;
    bool isStarted = false;
    bool isCompleted = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
