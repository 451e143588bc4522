#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// Where the pointer is and what its left button does in the current frame, for the mouse
// events of colliders. Position in pixels from the bottom-left of the screen.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    virtual glm::vec2 Position() const = 0;
    // Pressed in this frame.
    virtual bool LeftButtonDown() const = 0;
    virtual bool LeftButtonHeld() const = 0;
    // Released in this frame.
    virtual bool LeftButtonUp() const = 0;
};

} // namespace Brasswick::Engine
