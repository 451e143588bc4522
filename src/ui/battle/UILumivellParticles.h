#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// The data-net particle effect in front of the battle camera: the data-net look's steps find its
// object under the camera rig (inactive included) and switch it on and off. It switches itself
// off when it starts, and while on it keeps pointing straight down (world rotation 90, 0, 0)
// however its parent turns.
class UILumivellParticles : public Brasswick::Engine::Component {
protected:
    void Start() override;
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
