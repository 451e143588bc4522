#pragma once

#include "platform/render/Color32.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Mesh;
}

namespace Cindral::Dungeon::Exploration {

// What the border and wall meshes of a room tile share: one quad per open side of every cell
// (a side whose neighbour is not in the room), drawn forward, right, back, left, into arrays
// sized by GetNbMeshes; quads counted but not drawn stay zero.
class RoomMeshSides : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Mesh> meshArea;
    std::vector<glm::vec2> areas;
    std::vector<glm::vec2> areasDrawn;
    std::int32_t sidesDrawn = 0;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<Brasswick::Engine::Color32> colors;

    // Builds the mesh from the cells, in order, and gives the mesh uv as both UV sets. Without
    // a mesh filter on the object nothing is built and an error names the object.
    void Create(const std::vector<glm::vec2>& cells);
    // Draws the cell's open sides; a cell already drawn is skipped.
    void PaintArea(glm::vec2 cell);
    // The number of quads the arrays are sized for.
    virtual int GetNbMeshes() const = 0;
    // Draws quad sidesDrawn for the side given as its direction: forward (0, 0, 1), right
    // (1, 0, 0), back (0, 0, -1) or left (-1, 0, 0); then counts it.
    virtual void DrawAreaSide(glm::vec2 cell, glm::vec3 side) = 0;

protected:
    virtual const char* MeshName() const = 0;
    // Runs once the mesh holds the arrays.
    virtual void AfterCreate() {}
    // Sets quad sidesDrawn's corners, normals all `normal`, plain UVs, indices, then counts it.
    void PutQuad(const glm::vec3 (&corners)[4], glm::vec3 normal);
};

} // namespace Cindral::Dungeon::Exploration
