#pragma once

#include "platform/scene/Component.h"
#include "saves/GameNewSaveState.h"

#include <string>
#include <vector>

namespace Cindral::Hub {

// Starts the hub straight from its own scene, on a new or a loaded campaign, when the hub
// manager runs in testing mode.
class StarholdTest : public Brasswick::Engine::Component {
public:
    // One hub save the editor offers for profileIndex.
    struct ProfileId {
        std::string name;
        int index = 0;
    };

    bool newGame = false;
    Boot::GameNewSaveState::Data extraSettings = Boot::GameNewSaveState::Data::Default();
    int startVexilCooldown = 0;
    int profileIndex = 0;

    // The platform service's start, set at start-up by the layer that owns it.
    static inline void (*platformStarter)() = nullptr;

    // Starts the platform service, publishes the first team colour to the shaders and makes the
    // hub the current state; then loads profileIndex (a failed load is logged and ends it), or
    // with newGame starts a campaign with extraSettings, skips the tutorial when they say so and
    // sets both countdowns to startVexilCooldown.
    void Test();

    // The hub saves, each with its editor caption and slot; with none, newGame is set.
    std::vector<ProfileId> GetProfileIds();

    // "newGame", "startVexilCooldown", "profileIndex", and "extraSettings" with "skipTutorial".
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
