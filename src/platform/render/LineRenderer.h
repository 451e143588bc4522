#pragma once

#include "platform/render/QuadBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {

// A polyline drawn as quads facing the camera. World space: points in world units (or local to
// the object with useWorldSpace off), widths in world units. Screen space: points are pixels
// from the bottom-left, widths in pixels, drawn over the camera's 3D picture.
// Colours: one per point when given, else startColor to endColor along the line.
// Content fields: points [[x, y, z], ...], startWidth, endWidth, startColor, endColor,
// loop, useWorldSpace, screenSpace, textureScale [x, y] (recorded), cornerVertices (recorded).
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool screenSpace = false;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    std::vector<Color> pointColors;
    glm::vec2 textureScale{1.0f, 1.0f};
    int numCornerVertices = 0;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& point);
    glm::vec3 GetPosition(int index) const;
    // At most kMaxPoints are kept.
    void SetPositions(std::vector<glm::vec3> value);
    const std::vector<glm::vec3>& Positions() const { return points; }

    Bounds WorldBounds() const override;
    void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) override;
    void LoadFields(const FieldReader& fields) override;

    static constexpr int kMaxPoints = 65536;

private:
    Color ColorAt(std::size_t index, std::size_t count) const;

    std::vector<glm::vec3> points;
    QuadBuffer quads;
};

} // namespace Brasswick::Engine
