#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// Starts the hub's tutorial mission without its deployment screens.
class TutoLauncher : public Brasswick::Engine::Component {
public:
    static constexpr float kMusicStopFade = 3.0f;
    static constexpr float kAmbienceStopFade = 4.0f;

    // Launches made since the game was loaded (tests and bug reports read it).
    static inline int launchCount = 0;

    // Ends the introduction tutorial, stops the music, builds the tutorial's run from the story
    // library's fixed units and mission, makes it the hub's current deployment and switches to
    // the mission state. Nothing is saved. Without a campaign, a tutorial mission or units it
    // logs the story library field at fault, skips the tutorial as the menu's option does and
    // goes to the hub instead: a new campaign never ends on an empty screen.
    static void LaunchDeploy();
};

} // namespace Cindral::Hub
