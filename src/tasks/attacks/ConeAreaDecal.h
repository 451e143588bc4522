#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Rendering {
class UnlitConeObject;
}
namespace Cindral::Dungeon::Grids {
class AreaRange;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The cone drawn on the floor for a cone area: made from the shape library's cone template
// under the world HUD, placed at an origin, opened toward a look-at point and sized from the
// area that it shows.
class ConeAreaDecal {
public:
    // A hidden copy of the template at the world origin, child of the world HUD's first HUD
    // object (at the scene's root without a world HUD); null without a template or a running
    // application.
    static Brasswick::Rendering::UnlitConeObject* Create();
    // Shown at the origin, turned toward the look-at point then a quarter turn back about the
    // vertical, opened by the area's full angle (0 for an area that is not a cone), as high as
    // its vertical band (10 without one) and twice as long as its reach.
    static void Show(Brasswick::Rendering::UnlitConeObject& cone, const glm::vec3& origin, const glm::vec3& lookAt,
                     const Grids::AreaRange* area);
    // Turned toward the look-at point with the world's up, then a quarter turn back about the
    // vertical: the cone opens along its local X axis.
    static void Turn(Brasswick::Rendering::UnlitConeObject& cone, const glm::vec3& lookAt);
    // Opened and sized from the area, as Show does.
    static void Size(Brasswick::Rendering::UnlitConeObject& cone, const Grids::AreaRange* area);
    static void Hide(Brasswick::Rendering::UnlitConeObject& cone);
    // The decal's scene object destroyed.
    static void Destroy(Brasswick::Rendering::UnlitConeObject* cone);

    static constexpr float DEFAULT_HEIGHT = 10.0f;
    static constexpr float YAW_OFFSET = -90.0f;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
