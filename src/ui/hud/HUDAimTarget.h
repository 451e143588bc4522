#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class LineRenderer;
}

namespace Cindral::Dungeon::UI {

// The aim line of a unit: a line named "AimLine", 10 screen points wide, from an attacker to
// its target, one point per unit of distance, raised by a height offset. Drawn under the 3D
// view's dynamic objects (so it does not follow the unit's turns), made on first use and
// destroyed with the mark.
class HUDAimTarget : public HUDElement {
public:
    static constexpr float WIDTH = 10.0f;

    // An empty material is the HUD library's aim-line material.
    void Show(glm::vec3 start, glm::vec3 destination, float yOffset, const std::string& material);
    void Hide() override;

    Brasswick::Engine::LineRenderer* GetLine() const { return line.Get(); }
    const std::string& GetMaterial() const { return material; }

protected:
    void OnDestroy() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer> line;
    std::string material;
};

} // namespace Cindral::Dungeon::UI
