#pragma once

#include "boot/GameSettingsApplier.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class PostProcessLayer;
}

namespace Cindral::Boot {

// Switches the camera's post-processing layer: temporal antialiasing when antialiasing is on, none when it is off.
class GameSettingsPostProcessLayer : public GameSettingsApplier {
public:
    void OnSettingsApplied() override;

protected:
    bool FindEffects() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::PostProcessLayer> postProcessLayer;
};

} // namespace Cindral::Boot
