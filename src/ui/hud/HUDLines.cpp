/*
 * Turns outline pieces into flat coloured meshes, gathered per id in a container object that a
 * merger component later fuses into one. ShowLine finds or makes the container, adds one child per
 * piece carrying a line renderer and a strip mesh, then hands the merger its material; the merging
 * itself waits for the merger's Update. Hide an id before drawing it again, because pieces added
 * while a merged mesh is held are not merged. The registry is static and its handles can go dead,
 * so lookups treat a dead handle like an unknown id.
 */
#include "ui/hud/HUDLines.h"

#include "grid/GridBorderLine3.h"
#include "platform/core/Application.h"
#include "platform/render/Color32.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDLinesTest.h"
#include "ui/hud/HUDPreviewModel.h"
#include "ui/hud/HUDWorldObjects.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDLines::Initialize()
{
    // The registry is shared by all instances, so a container that is still alive is kept and only
    // a missing or dead one is made.
    for (const char* id : {BASE_MOVE_LINE, BASE_MOVE_ALL_LINE}) {
        if (!GetLineMerger(id)) CreateLineContainer(id);
    }
    Hide();
}

// Falls back to this element's own object as parent when there is no dynamic objects root. Storing
// the merger under the id replaces a dead handle left there.
HUDLinesTest* HUDLines::CreateLineContainer(const std::string& id)
{
    GameObject* root = HUDWorldObjects::DynamicObjects();
    GameObject* container = (root ? root : GetGameObject())->CreateChild("LineContainer " + id);
    HUDPreviewModel::ToHudLayer(*container);
    auto* renderer = container->AddComponent<MeshRenderer>();
    // The strips are single flat sheets, so both faces are drawn.
    renderer->twoSided = true;
    auto* merger = container->AddComponent<HUDLinesTest>();
    lineContainers[id] = merger;
    return merger;
}

// Builds four vertices and two triangles per segment, with no vertices shared between segments, so
// each keeps its own colour. For a = (0,0,0), b = (2,0,0) and width 0.2, along is (0.1,0,0) and
// side is (0,0,-0.1), giving corners from x = -0.1 to 2.1 and z = -0.1 to 0.1. Fewer than two
// points give an empty mesh.
std::shared_ptr<Mesh> HUDLines::Strip(const std::vector<glm::vec3>& points, float width, const std::vector<Color>& segmentColors)
{
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors;
    std::vector<std::uint32_t> triangles;
    const float half = 0.5f * width;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = points[i];
        const glm::vec3 b = points[i + 1];
        glm::vec3 along(b.x - a.x, 0.0f, b.z - a.z);
        // A segment with no length on the ground has no direction to normalize. Skipping it adds
        // no vertices, but i still advances, so later segments keep their own colours.
        if (glm::length(along) < 1e-6f) continue;
        // Across the segment on the ground, lengthened by half a width so the corners close.
        along = glm::normalize(along) * half;
        const glm::vec3 side(along.z, 0.0f, -along.x);
        // Must be read before the insert: it is the index of this segment's first corner.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a - along - side, a - along + side, b + along + side, b + along - side});
        // With two colours and three segments, the third segment (i = 2) takes colour 1. An empty
        // list draws white.
        const Color color = segmentColors.empty() ? Color{1, 1, 1, 1} : segmentColors[std::min(i, segmentColors.size() - 1)];
        colors.insert(colors.end(), 4, Color32::From(color));
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors32(std::move(colors));
    mesh->SetTriangles(std::move(triangles), 0);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void HUDLines::ShowLine(const std::string& id, const std::vector<Grids::GridBorderLine3>& pieces, Color color, float width,
                        const std::string& material, glm::vec3 offset)
{
    HUDLinesTest* merger = GetLineMerger(id);
    if (!merger) merger = CreateLineContainer(id);
    GameObject* container = merger->GetGameObject();
    Application* app = Application::Current();
    const std::shared_ptr<Material> drawn = app && !material.empty() ? app->Render().Content().LoadMaterial(material) : nullptr;
    // Converted once, so the line renderer and the strip get the same world width.
    const float worldWidth = HUDLine::WorldWidth(width);
    for (const Grids::GridBorderLine3& piece : pieces) {
        const std::vector<glm::vec3> points(piece.points.begin(), piece.points.end());
        // Colours belong to segments: 4 points need 3.
        const std::vector<Color> colors(points.size() - 1, color);
        LineRenderer* line = HUDLine::MakeLine(container, std::string());
        if (!line) continue;
        GameObject* object = line->GetGameObject();
        // The strip's vertices leave the offset out; it reaches the merged mesh through this
        // object's transform.
        object->GetTransform().SetPosition(offset);
        object->SetActive(true);
        line->startWidth = line->endWidth = worldWidth;
        line->SetPositions(points);
        if (drawn) line->SetSharedMaterial(drawn);
        line->startColor = line->endColor = color;
        line->pointColors = HUDLine::PointColors(colors, points.size(), color);
        // Drawn in 3D: the strip the container merges.
        object->AddComponent<MeshFilter>()->SetSharedMesh(Strip(points, worldWidth, colors));
    }
    merger->Initialize(drawn);
    container->SetActive(true);
}

// Stop also cancels a pending clear, which would otherwise destroy the pieces of the next
// ShowLine. Dropping the merged mesh lets those pieces be merged in turn.
void HUDLines::HideLine(const std::string& id)
{
    HUDLinesTest* merger = GetLineMerger(id);
    if (!merger) return;
    StopAllRoutines();
    merger->Stop();
    merger->DropMerged();
    merger->GetGameObject()->SetActive(false);
}

void HUDLines::Hide()
{
    // HideLine looks ids up without adding or erasing entries, so the map can be walked while it
    // is called.
    for (const auto& [id, held] : lineContainers) {
        if (held) HideLine(id);
    }
}

HUDLinesTest* HUDLines::GetLineMerger(const std::string& id)
{
    // Uses find, as indexing would add an empty entry for an unknown id.
    const auto found = lineContainers.find(id);
    return found == lineContainers.end() ? nullptr : found->second.Get();
}

GameObject* HUDLines::GetLineContainer(const std::string& id)
{
    HUDLinesTest* merger = GetLineMerger(id);
    return merger ? merger->GetGameObject() : nullptr;
}

void HUDLines::OnDestroy()
{
    lineContainers.clear();
}

} // namespace Cindral::Dungeon::UI
