#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace Cindral::Dungeon::UI {

// An input interpreter that raises a hover event for a screen position (the skill aiming, the
// unit control, the deployment): told to, it raises it again as if the pointer had just moved
// there, so a highlight follows a change made without moving the pointer.
class IInputInterpreterHoverable {
public:
    virtual ~IInputInterpreterHoverable() = default;
    // No position: the interpreter's own idea of where the pointer is.
    virtual void TriggerOnHover(std::optional<glm::vec2> screenPosition) = 0;
};

} // namespace Cindral::Dungeon::UI
