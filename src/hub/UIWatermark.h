#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// On-screen marks, the direct children of its object: F7 (on release) flips each one's shown
// state.
class UIWatermark : public Brasswick::Engine::Component {
public:
    void Update() override;
    // Flips the shown state of every direct child.
    void Flip();
};

} // namespace Cindral::Hub
