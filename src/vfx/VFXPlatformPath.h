#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// One segment of a flying platform's next route drawn on the floor: it stands at the later point
// of the segment, faces the earlier one, and knows that earlier point as its target.
class VFXPlatformPath : public VFX {
public:
    void SetTarget(glm::vec3 point) { target = point; }
    glm::vec3 GetTarget() const { return target; }
    void Show();
    void Hide();

private:
    glm::vec3 target{0.0f};
};

} // namespace Cindral::Dungeon::Effects
