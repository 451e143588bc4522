#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Hub {

// Flies the ship in when its scene starts: from far behind to its place in two out-sine moves.
class StarholdShipFlight : public Brasswick::Engine::Component {
public:
    static constexpr float kStartZ = -15000.0f;
    static constexpr float kApproachZ = -30.0f;
    static constexpr float kApproachDuration = 0.75f;
    static constexpr float kRestZ = -20.0f;
    static constexpr float kRestDuration = 5.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine Fly();
};

} // namespace Cindral::Hub
