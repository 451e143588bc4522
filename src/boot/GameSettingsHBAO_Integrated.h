#pragma once

#include "boot/GameSettingsApplier.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class AmbientOcclusionEffect;
}

namespace Cindral::Boot {

// Switches the horizon-based ambient occlusion of its camera: on exactly when ambient occlusion is.
class GameSettingsHBAO_Integrated : public GameSettingsApplier {
public:
    void OnSettingsApplied() override;

protected:
    bool FindEffects() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::AmbientOcclusionEffect> hbao;
};

} // namespace Cindral::Boot
