#pragma once

#include "platform/render/Color32.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Mesh;
}

namespace Cindral::Dungeon::Exploration {

// The floor of a room tile: one quad per cell of the room's shape, built once into the mesh
// "Area" of this object's mesh filter. Its first UV set tells the floor texture which edges the
// room continues across: 0 or 1 on an outer edge, 0.5 on an inner one.
class RoomMeshArea : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Mesh> meshArea;
    std::vector<glm::vec2> areas;
    std::vector<glm::vec2> areasDrawn;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<glm::vec3> normals;
    // Plain quad UVs, kept here; uv2 is what the mesh gets.
    std::vector<glm::vec2> uv;
    std::vector<glm::vec2> uv2;
    std::vector<Brasswick::Engine::Color32> colors;

    // Builds the mesh from the cells, in order. Without a mesh filter on the object nothing is
    // built and an error names the object.
    void Create(const std::vector<glm::vec2>& cells);
    // Draws one cell's quad; a cell already drawn is skipped.
    void PaintArea(glm::vec2 cell);
};

} // namespace Cindral::Dungeon::Exploration
