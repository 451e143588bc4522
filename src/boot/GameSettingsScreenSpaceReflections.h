#pragma once

#include "boot/GameSettingsApplier.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GBufferUtility;
class ScreenSpaceReflections;
} // namespace Brasswick::Engine

namespace Cindral::Boot {

// Switches the screen-space reflections and the G-buffer copy they read together: both on
// exactly when reflections are. Idle unless both are on its object.
class GameSettingsScreenSpaceReflections : public GameSettingsApplier {
public:
    void OnSettingsApplied() override;

protected:
    bool FindEffects() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ScreenSpaceReflections> reflections;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GBufferUtility> gBufferUtils;
};

} // namespace Cindral::Boot
