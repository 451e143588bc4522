#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// Starts the hub's tutorial mission.
class TutoLauncher : public Brasswick::Engine::Component {
public:
    // Launches made since the game was loaded (tests and bug reports read it).
    static inline int launchCount = 0;

    // Ends the introduction tutorial flag, stops the music and switches to the mission state. The
    // tutorial's units and canticles are not put into the mission's deployment.
    static void LaunchDeploy();
};

} // namespace Cindral::Hub
