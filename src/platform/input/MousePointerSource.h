#pragma once

#include "platform/physics/IPointerSource.h"

namespace Brasswick::Engine {

class Mouse;

// The mouse as the pointer of the colliders' mouse events.
class MousePointerSource final : public IPointerSource {
public:
    explicit MousePointerSource(const Mouse& mouse) : mouse(&mouse) {}

    glm::vec2 Position() const override;
    bool LeftButtonDown() const override;
    bool LeftButtonHeld() const override;
    bool LeftButtonUp() const override;

private:
    const Mouse* mouse;
};

} // namespace Brasswick::Engine
