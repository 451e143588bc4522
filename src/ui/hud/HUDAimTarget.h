#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Brasswick::Engine {
class LineRenderer;
}

namespace Cindral::Dungeon::UI {

// The aim line of a unit: a line named "AimLine", 10 screen points wide, drawn from the target
// back to the attacker with one point per whole unit of distance, raised by a height offset.
// Made on first Show under the 3D view's dynamic objects (so it does not follow the unit's
// turns) on the HUD layer; Hide destroys it and the next Show makes a new one.
class HUDAimTarget : public HUDElement {
public:
    static constexpr float WIDTH = 10.0f;

    // An empty material is the HUD library's aim-line material.
    void Show(glm::vec3 start, glm::vec3 destination, float yOffset, const std::string& material);
    void Hide() override;

    // The points of the line: the destination, then the points i / b of the way from the start
    // for i from b - 1 down to 0 (b the distance rounded), then the start once more.
    static std::vector<glm::vec3> Points(glm::vec3 start, glm::vec3 destination, float yOffset);

    Brasswick::Engine::LineRenderer* GetLine() const { return line.Get(); }
    const std::string& GetMaterial() const { return material; }

protected:
    void OnDestroy() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer> line;
    std::string material;
};

} // namespace Cindral::Dungeon::UI
