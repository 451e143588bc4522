#pragma once

#include "blackbox/Step.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Draws a world line through the points under an id, in a colour, width and material, shifted
// by an offset, following a node when one is given; done at once.
class StepHUDLineDraw : public Blackbox::Steps::Step {
public:
    StepHUDLineDraw(std::string id, std::vector<glm::vec3> points, Brasswick::Engine::Color color, float width,
                    glm::vec3 offset, std::string material, Entities::INode* follow);

    const std::string& GetId() const { return id; }
    const std::vector<glm::vec3>& GetPoints() const { return points; }
    const Brasswick::Engine::Color& GetColor() const { return color; }
    float GetWidth() const { return width; }
    const glm::vec3& GetOffset() const { return offset; }
    const std::string& GetMaterial() const { return material; }
    Entities::INode* GetFollow() const { return follow; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string id;
    std::vector<glm::vec3> points;
    Brasswick::Engine::Color color;
    float width;
    glm::vec3 offset;
    std::string material;
    Entities::INode* follow;
};

} // namespace Cindral::Dungeon::Timelines
