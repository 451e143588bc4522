#pragma once

#include "grid/IShapeGrid.h"
#include "grid/ShapeGrid.h"
#include "grid/ShapeRenderer.h"

namespace Cindral::Shapes {

// Shows a set of sloped cells; content fields besides the common ones: "offset", "nodeSize",
// "nodes" and "slopes" (lists of [x, y, z]).
class ShapeRendererGrid : public ShapeRenderer<ShapeGrid>, public IShapeGrid {
public:
    glm::vec3 GetOffset() const override { return offset; }
    float GetNodeSize() const override { return nodeSize; }
    ShapeVectors GetNodes() const override { return nodes; }
    ShapeVectors GetSlopes() const override { return slopes; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    glm::vec3 offset{0.0f};
    float nodeSize = 1.0f;
    std::shared_ptr<std::vector<glm::vec3>> nodes = std::make_shared<std::vector<glm::vec3>>();
    std::shared_ptr<std::vector<glm::vec3>> slopes = std::make_shared<std::vector<glm::vec3>>();

protected:
    void AutoCreateShape() override { CreateShape(*this); }
};

} // namespace Cindral::Shapes
