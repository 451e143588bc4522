/*
 * Builds a mesh out of quads standing on the open sides of a room's cells, leaving the shape of
 * each quad to the derived class. Create asks GetNbMeshes for the room to reserve, then PaintArea
 * calls DrawAreaSide for each open side, and the derived class answers with PutQuad. The counter
 * sidesDrawn links these steps: it names the next free quad and moves on only when PutQuad has
 * written one.
 */
#include "tasks/exploration/RoomMeshSides.h"

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoomMeshCells.h"

namespace Cindral::Dungeon::Exploration {

using namespace RoomMeshCells;

namespace {

glm::vec3 Direction(Side side)
{
    switch (side) {
    case Side::FORWARD: return {0.0f, 0.0f, 1.0f};
    case Side::RIGHT: return {1.0f, 0.0f, 0.0f};
    case Side::BACK: return {0.0f, 0.0f, -1.0f};
    case Side::LEFT: return {-1.0f, 0.0f, 0.0f};
    }
    // Not reached for the four named sides; it only gives the function a result after the switch.
    return {};
}

} // namespace

void RoomMeshSides::Create(const std::vector<glm::vec2>& cells)
{
    areas = cells;
    areasDrawn.clear();
    // Reset together with areasDrawn, so a second Create fills the new arrays from quad 0 again.
    sidesDrawn = 0;
    auto* filter = GetGameObject()->GetComponent<Brasswick::Engine::MeshFilter>();
    if (!filter) {
        Brasswick::Engine::Log::Error(std::string(MeshName()) + " of the room on '" + GetGameObject()->Name()
                                      + "': the object has no mesh filter; nothing is built");
        return;
    }
    meshArea = std::make_shared<Brasswick::Engine::Mesh>();
    filter->SetSharedMesh(meshArea);
    meshArea->name = MeshName();
    meshArea->Clear();

    // The derived classes count from areas, so this call has to come after the cells are copied.
    const auto quads = static_cast<std::size_t>(GetNbMeshes());
    vertices.assign(4 * quads, glm::vec3(0.0f));
    triangles.assign(6 * quads, 0);
    normals.assign(4 * quads, glm::vec3(0.0f));
    uv.assign(4 * quads, glm::vec2(0.0f));
    colors.assign(4 * quads, Brasswick::Engine::Color32{});
    for (const glm::vec2& cell : areas) PaintArea(cell);

    meshArea->SetVertices(vertices);
    meshArea->SetTriangles(triangles, 0);
    meshArea->SetNormals(normals);
    meshArea->SetUv(0, uv);
    meshArea->SetUv(1, uv);
    meshArea->SetColors32(colors);
    // Comes last and is skipped when there is no mesh filter, so a derived class can count on a
    // finished mesh.
    AfterCreate();
}

void RoomMeshSides::PaintArea(glm::vec2 cell)
{
    if (Has(areasDrawn, cell.x, cell.y)) return;
    for (const Side side : kSides) {
        if (IsOpen(areas, cell, side)) DrawAreaSide(cell, Direction(side));
    }
    // Marked once per cell, even when no side was open, so a repeated cell adds no second set of
    // quads.
    areasDrawn.push_back(cell);
}

void RoomMeshSides::PutQuad(const glm::vec3 (&corners)[4], glm::vec3 normal)
{
    // With room for 4 quads there are 16 vertices: k = 3 ends at index 15 and is written, while k
    // = 4 would end at 19 and is dropped without being counted.
    const auto k = static_cast<std::size_t>(sidesDrawn);
    // The count is an upper bound for the borders; never write past it.
    if (4 * k + 3 >= vertices.size()) return;
    const glm::vec2 plain[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[4 * k + i] = corners[i];
        normals[4 * k + i] = normal;
        uv[4 * k + i] = plain[i];
    }
    WriteQuadIndices(triangles, k);
    ++sidesDrawn;
}

} // namespace Cindral::Dungeon::Exploration
