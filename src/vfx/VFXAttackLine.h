#pragma once

#include "vfx/VFX.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Cindral::Dungeon::Effects {

// A line effect stretched from its position to a target point. Here: it keeps the point it was
// stretched to; what it draws comes with the effects' own content.
class VFXAttackLine : public VFX {
public:
    void SetTarget(glm::vec3 point) { target = point; }
    const std::optional<glm::vec3>& GetTarget() const { return target; }

private:
    std::optional<glm::vec3> target;
};

} // namespace Cindral::Dungeon::Effects
