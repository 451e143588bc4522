#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Draws a world line through the points under an id, in a colour, width and material, shifted
// by an offset, under a parent when one is set (else the dynamic objects), and makes the world
// HUD keep it in step with a node walking along it when one is given; done at once.
class StepHUDLineDraw : public StepHUDWorldMark {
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
    StepHUDLineDraw& SetParent(Brasswick::Engine::GameObject* value);
    Brasswick::Engine::GameObject* GetParent() const { return parent.Get(); }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
    std::vector<glm::vec3> points;
    Brasswick::Engine::Color color;
    float width;
    glm::vec3 offset;
    std::string material;
    Entities::INode* follow;
    // Whether the followed unit is still there when the step plays.
    Brasswick::Engine::ObjectRef<Entities::Node> followComponent;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> parent;
    bool hasParent = false;
};

} // namespace Cindral::Dungeon::Timelines
