#pragma once

#include "boot/GameSettingsApplier.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class PostProcessVolume;
}

namespace Cindral::Boot {

// Switches a post-processing volume: each effect its profile has (ambient occlusion, bloom, motion blur, reflections, depth of field) follows its setting; effects the profile leaves out stay out.
class GameSettingsPostProcessVolume : public GameSettingsApplier {
public:
    void OnSettingsApplied() override;

protected:
    bool FindEffects() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::PostProcessVolume> postProcessVolume;
};

} // namespace Cindral::Boot
