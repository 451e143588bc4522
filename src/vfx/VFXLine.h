#pragma once

#include "vfx/VFX.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Effects {

// A line effect stretched from where it is placed to a point; the base keeps that point.
class VFXLine : public VFX {
public:
    virtual void SetTarget(glm::vec3 point) { target = point; }
    glm::vec3 GetTarget() const { return target; }

private:
    glm::vec3 target{0.0f};
};

} // namespace Cindral::Dungeon::Effects
