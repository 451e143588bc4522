/*
 * Holds a line's points and turns them into camera-facing quads, one for each segment that has a
 * length. The setters keep the point count within kMaxPoints. CollectPieces rebuilds the quads for
 * the camera it is given, so the shape follows the eye, while WorldBounds depends only on the
 * points, the transform and the widths.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// A negative count empties the line. Growing it adds points at the origin, and shrinking it drops
// points from the end.
void LineRenderer::SetPositionCount(int count)
{
    points.resize(static_cast<std::size_t>(std::clamp(count, 0, kMaxPoints)));
}

void LineRenderer::SetPositions(std::vector<glm::vec3> value)
{
    if (value.size() > static_cast<std::size_t>(kMaxPoints)) {
        Log::Error("LineRenderer: " + std::to_string(value.size()) + " points; the first 65536 are kept");
        value.resize(static_cast<std::size_t>(kMaxPoints));
    }
    points = std::move(value);
}

void LineRenderer::SetPosition(int index, const glm::vec3& point)
{
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer: no point " + std::to_string(index));
        return;
    }
    points[static_cast<std::size_t>(index)] = point;
}

// An index out of range gives the origin without logging, unlike SetPosition.
glm::vec3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < PositionCount() ? points[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

Color LineRenderer::ColorAt(std::size_t index, std::size_t count) const
{
    // Per-point colours count only when there is exactly one for each point; otherwise the colour
    // runs evenly from start to end. Index 1 of 5 points gives t = 0.25, and a single point takes
    // the start colour.
    if (pointColors.size() == count) return pointColors[index];
    const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

Bounds LineRenderer::WorldBounds() const
{
    if (points.empty() || screenSpace) {
        // Screen-space lines are never culled by the frustum.
        return {GetTransform()->Position(), glm::vec3(1e9f)};
    }
    glm::vec3 lo(0.0f), hi(0.0f);
    const glm::mat4& matrix = GetTransform()->LocalToWorldMatrix();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = useWorldSpace ? points[i] : glm::vec3(matrix * glm::vec4(points[i], 1.0f));
        // The first point seeds both corners, so the zeros they start with never stretch the box
        // to the origin.
        lo = i ? glm::min(lo, p) : p;
        hi = i ? glm::max(hi, p) : p;
    }
    // Half the wider end covers the ribbon's reach to either side of its centre line.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    Bounds bounds;
    bounds.SetMinMax(lo - glm::vec3(pad), hi + glm::vec3(pad));
    return bounds;
}

void LineRenderer::CollectPieces(const Camera& camera, std::vector<RenderPiece>& out)
{
    quads.Clear();
    const std::size_t count = points.size();
    // A segment needs two points, and the divisions by count - 1 below rely on this check.
    if (count < 2) return;
    const glm::mat4& matrix = GetTransform()->LocalToWorldMatrix();
    std::vector<glm::vec3> world(count);
    for (std::size_t i = 0; i < count; ++i) {
        world[i] = screenSpace || useWorldSpace ? points[i] : glm::vec3(matrix * glm::vec4(points[i], 1.0f));
    }
    const glm::vec3 eye = camera.Position();
    // A loop has one more segment, from the last point back to the first, which the modulo below
    // wraps to index 0.
    const std::size_t segments = loop ? count : count - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t a = s, b = (s + 1) % count;
        const glm::vec3 along = world[b] - world[a];
        // Two equal neighbouring points have no direction to build a side from, so their segment
        // is left out.
        if (glm::length(along) <= 0.0f) continue;
        glm::vec3 side;
        if (screenSpace) {
            // A quarter turn in the screen plane: a segment along (10, 0) gets the side (0, 1).
            side = glm::normalize(glm::vec3(-along.y, along.x, 0.0f));
        } else {
            const glm::vec3 view = eye - (world[a] + world[b]) * 0.5f;
            // Perpendicular to both the segment and the line from its midpoint to the eye, so the
            // quad's flat face turns to the camera. The product is zero when the eye lies on the
            // segment's own line, and such a segment is skipped.
            side = glm::cross(along, view);
            const float length = glm::length(side);
            if (length <= 0.0f) continue;
            side /= length;
        }
        const float ta = static_cast<float>(a) / static_cast<float>(count - 1);
        // The closing segment ends at index 0, which would otherwise give 0 and taper it back to
        // the start width. With 4 points it runs from ta = 1 to tb = 1 and keeps the end width.
        const float tb = b == 0 ? 1.0f : static_cast<float>(b) / static_cast<float>(count - 1);
        // Halved because the quad extends this far to each side of the line: widths 2 and 4 at ta
        // = 0.5 give 1.5.
        const float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f;
        const float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f;
        quads.Add(world[a] - side * wa, world[a] + side * wa, world[b] + side * wb, world[b] - side * wb,
                  Color32::From(ColorAt(a, count)), Color32::From(ColorAt(b, count)));
    }
    // The whole line goes out as one piece with the material of slot 0.
    RenderPiece piece = quads.Piece(DrawList::Kind::Line, MaterialFor(0), "Line");
    piece.screenSpace = screenSpace;
    out.push_back(std::move(piece));
}

void LineRenderer::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    useWorldSpace = fields.GetBool("useWorldSpace", useWorldSpace);
    screenSpace = fields.GetBool("screenSpace", screenSpace);
    loop = fields.GetBool("loop", loop);
    startWidth = fields.GetFloat("startWidth", startWidth);
    endWidth = fields.GetFloat("endWidth", endWidth);
    startColor = RenderFields::ReadColor(fields, "startColor", startColor);
    endColor = RenderFields::ReadColor(fields, "endColor", endColor);
    numCornerVertices = fields.GetInt("cornerVertices", numCornerVertices);
    // A list given here replaces all the points; without one the current points stay.
    if (fields.Has("points")) {
        const auto& list = fields.Json()["points"];
        if (!list.is_array() || list.size() > static_cast<std::size_t>(kMaxPoints)) {
            fields.Fail("points", "must be a list of at most 65536 points");
        }
        points.clear();
        for (const auto& p : list) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
                fields.Fail("points", "must hold [x, y, z] numbers");
            }
            points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
    }
}

} // namespace Brasswick::Engine
