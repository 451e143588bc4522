#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Hub {

// One reward of a mission, authored inside the mission's objective: a kind per thing paid.
// `quality` (0 to 1) says how valuable a drawn item should be; `multiplier` scales currency.
class MissionReward : public Brasswick::Engine::Serializable {
public:
    float quality = 0.0f;
    float multiplier = 1.0f;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
