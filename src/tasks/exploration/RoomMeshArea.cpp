/*
 * Lays one flat unit quad at height 0 for each distinct cell of a room and hands the result to the
 * object's mesh filter. Create copies the cells, sizes the arrays and runs PaintArea on each cell
 * before it uploads them. PaintArea takes its slot in the arrays from the length of areasDrawn and
 * looks up neighbours in areas, so both must be set before it runs.
 */
#include "tasks/exploration/RoomMeshArea.h"

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoomMeshCells.h"

namespace Cindral::Dungeon::Exploration {

using namespace RoomMeshCells;

void RoomMeshArea::Create(const std::vector<glm::vec2>& cells)
{
    areas = cells;
    areasDrawn.clear();
    auto* filter = GetGameObject()->GetComponent<Brasswick::Engine::MeshFilter>();
    if (!filter) {
        Brasswick::Engine::Log::Error("RoomMeshArea on '" + GetGameObject()->Name()
                                      + "': the object has no mesh filter; the floor is not built");
        return;
    }
    meshArea = std::make_shared<Brasswick::Engine::Mesh>();
    filter->SetSharedMesh(meshArea);
    meshArea->name = "Area";
    meshArea->Clear();

    // A repeated cell is drawn once: its share stays zero, degenerate and invisible.
    const std::size_t quads = areas.size();
    // Cells (0, 0), (1, 0), (0, 0) give room for 12 vertices: quads 0 and 1 are filled, and the
    // six indices of quad 2 all name vertex 0.
    vertices.assign(4 * quads, glm::vec3(0.0f));
    triangles.assign(6 * quads, 0);
    normals.assign(4 * quads, glm::vec3(0.0f));
    uv.assign(4 * quads, glm::vec2(0.0f));
    uv2.assign(4 * quads, glm::vec2(0.0f));
    colors.assign(4 * quads, Brasswick::Engine::Color32{});
    for (const glm::vec2& cell : areas) PaintArea(cell);

    meshArea->SetVertices(vertices);
    meshArea->SetTriangles(triangles, 0);
    meshArea->SetNormals(normals);
    meshArea->SetUv(0, uv2);
    meshArea->SetColors32(colors);
}

void RoomMeshArea::PaintArea(glm::vec2 cell)
{
    if (Has(areasDrawn, cell.x, cell.y)) return;
    // The slot is the number of quads drawn so far, not the cell's place in the list, so unused
    // room gathers at the end of the arrays.
    const std::size_t k = areasDrawn.size();
    const std::size_t v = 4 * k;
    const float x = cell.x;
    const float y = cell.y;
    vertices[v + 0] = {x, 0.0f, y};
    vertices[v + 1] = {x + 1.0f, 0.0f, y};
    vertices[v + 2] = {x, 0.0f, y + 1.0f};
    vertices[v + 3] = {x + 1.0f, 0.0f, y + 1.0f};
    for (std::size_t i = 0; i < 4; ++i) normals[v + i] = {0.0f, -1.0f, 0.0f};
    uv[v + 0] = {0.0f, 0.0f};
    uv[v + 1] = {1.0f, 0.0f};
    uv[v + 2] = {0.0f, 1.0f};
    uv[v + 3] = {1.0f, 1.0f};

    const bool left = Has(areas, x - 1.0f, y);
    const bool right = Has(areas, x + 1.0f, y);
    const bool back = Has(areas, x, y - 1.0f);
    const bool forward = Has(areas, x, y + 1.0f);
    // With cells (0, 0) and (1, 0), the first has a neighbour only on its right, so its u runs
    // from 0 to 0.5 and its v from 0 to 1. The second runs from 0.5 to 1 in u, so both agree on
    // 0.5 at the edge they share.
    const float uLeft = left ? 0.5f : 0.0f;
    const float uRight = right ? 0.5f : 1.0f;
    const float vBack = back ? 0.5f : 0.0f;
    const float vForward = forward ? 0.5f : 1.0f;
    uv2[v + 0] = {uLeft, vBack};
    uv2[v + 1] = {uRight, vBack};
    uv2[v + 2] = {uLeft, vForward};
    uv2[v + 3] = {uRight, vForward};
    WriteQuadIndices(triangles, k);
    areasDrawn.push_back(cell);
}

} // namespace Cindral::Dungeon::Exploration
