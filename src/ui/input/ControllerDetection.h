#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Hands the device the player used last to the input-device manager, once per frame after the
// input layer has read the frame's events. Lives in a configuration scene, so every state has it.
class ControllerDetection : public Brasswick::Engine::Component {
protected:
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
