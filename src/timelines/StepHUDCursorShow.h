#pragma once

#include "timelines/StepHUDMark.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::Timelines {

// Shows world cursor number `index` (0 or 1) of the world HUD at a position, turned towards the
// look-at point (its own position when none), scaled to a footprint and tinted; done at once.
// A world HUD without that cursor: an error, done the next frame.
class StepHUDCursorShow : public StepHUDMark {
public:
    StepHUDCursorShow(Brasswick::Rendering::NodeRenderer3D* renderer, std::optional<glm::vec3> lookAt, bool showTile,
                      bool forceConsolePreview, glm::vec3 position, glm::vec3 offset, float scale,
                      Brasswick::Engine::Color color);

    StepHUDCursorShow& SetIndex(int value)
    {
        index = value;
        return *this;
    }
    int GetIndex() const { return index; }
    Brasswick::Rendering::NodeRenderer3D* GetRenderer() const { return renderer; }
    const std::optional<glm::vec3>& GetLookAt() const { return lookAt; }
    bool GetShowTile() const { return showTile; }
    bool GetForceConsolePreview() const { return forceConsolePreview; }
    const glm::vec3& GetPosition() const { return position; }
    const glm::vec3& GetOffset() const { return offset; }
    float GetScale() const { return scale; }
    const Brasswick::Engine::Color& GetColor() const { return color; }

protected:
    void Start() override;

private:
    int index = 0;
    Brasswick::Rendering::NodeRenderer3D* renderer;
    std::optional<glm::vec3> lookAt;
    bool showTile;
    bool forceConsolePreview;
    glm::vec3 position;
    glm::vec3 offset;
    float scale;
    Brasswick::Engine::Color color;
};

} // namespace Cindral::Dungeon::Timelines
