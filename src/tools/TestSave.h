#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Tools {

// Starts a test scene on a fresh campaign: loads the "Config" scene and the configuration UI
// scene when they are not loaded, waits a frame and starts a new game with the default options.
class TestSave : public Brasswick::Engine::Component {
public:
    static constexpr const char* kConfigScene = "Config";

    // The current save state.
    Saves::SaveState* save() const;

protected:
    void Start() override { StartRoutine(Begin()); }

private:
    Brasswick::Engine::Routine Begin();
};

} // namespace Cindral::Tools
