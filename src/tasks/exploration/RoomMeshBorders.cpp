/*
 * Works out the corners of the flat strips that frame a room just outside its open sides. The base
 * class calls GetNbMeshes once to size its arrays, then DrawAreaSide for each open side, which
 * passes four corners to PutQuad. The inner edge of a strip is the cell's own edge; End decides
 * how far each end of the outer edge reaches, from the cells around that corner.
 */
#include "tasks/exploration/RoomMeshBorders.h"

#include "tasks/exploration/RoomMeshCells.h"

namespace Cindral::Dungeon::Exploration {

using namespace RoomMeshCells;

namespace {

constexpr float kWidth = 0.2f;

// An outer vertex's place along the side: short of the corner at an inner corner (the diagonal
// is in the room), flush when the side neighbour is, past the corner otherwise.
float End(const std::vector<glm::vec2>& cells, glm::vec2 diagonal, glm::vec2 neighbour, float inner, float flush,
          float outer)
{
    // The diagonal is tested first because at an inner corner the side neighbour is usually in the
    // room too, and testing that first would give the flush end and let two strips overlap.
    if (Has(cells, diagonal.x, diagonal.y)) return inner;
    if (Has(cells, neighbour.x, neighbour.y)) return flush;
    return outer;
}

// The side's two diagonal cells outside the room, in the order of its ends.
void Diagonals(glm::vec2 c, Side side, glm::vec2& first, glm::vec2& second)
{
    const float x = c.x;
    const float y = c.y;
    switch (side) {
    case Side::FORWARD: first = {x - 1, y + 1}; second = {x + 1, y + 1}; return;
    case Side::RIGHT: first = {x + 1, y + 1}; second = {x + 1, y - 1}; return;
    case Side::BACK: first = {x + 1, y - 1}; second = {x - 1, y - 1}; return;
    case Side::LEFT: first = {x - 1, y - 1}; second = {x - 1, y + 1}; return;
    }
}

} // namespace

int RoomMeshBorders::GetNbMeshes() const
{
    // A single cell has four open sides with two outside diagonals each, so it counts 12 quads
    // while only 4 are drawn. The other 8 stay zero.
    int count = 0;
    for (const glm::vec2& cell : areas) {
        for (const Side side : kSides) {
            if (!IsOpen(areas, cell, side)) continue;
            glm::vec2 first, second;
            Diagonals(cell, side, first, second);
            count += 1 + (Has(areas, first.x, first.y) ? 0 : 1) + (Has(areas, second.x, second.y) ? 0 : 1);
        }
    }
    return count;
}

void RoomMeshBorders::DrawAreaSide(glm::vec2 cell, glm::vec3 side)
{
    const float x = cell.x;
    const float y = cell.y;
    const auto& in = areas;
    glm::vec3 q[4];
    if (side.z > 0.0f) {
        // For the single cell (0, 0) the ends are -0.2 and 1.2, so the outer edge runs from (-0.2,
        // 1.2) to (1.2, 1.2). In the L of (0, 0), (1, 0) and (0, 1), the forward side of (1, 0)
        // finds (0, 1) on its diagonal and starts at 1.2 instead of 1.
        const float e1 = End(in, {x - 1, y + 1}, {x - 1, y}, x + kWidth, x, x - kWidth);
        const float e2 = End(in, {x + 1, y + 1}, {x + 1, y}, x + 1 - kWidth, x + 1, x + 1 + kWidth);
        q[0] = {x, 0, y + 1};
        q[1] = {x + 1, 0, y + 1};
        q[2] = {e1, 0, y + 1 + kWidth};
        q[3] = {e2, 0, y + 1 + kWidth};
    } else if (side.x > 0.0f) {
        // This side runs from high y to low y, so its quad winds the same way as the forward one.
        // In the same L, the right side of (0, 1) ends at y 1.2, which puts its outer corner at
        // (1.2, 1.2), the very point where the forward strip of (1, 0) starts.
        const float e1 = End(in, {x + 1, y + 1}, {x, y + 1}, y + 1 - kWidth, y + 1, y + 1 + kWidth);
        const float e2 = End(in, {x + 1, y - 1}, {x, y - 1}, y + kWidth, y, y - kWidth);
        q[0] = {x + 1, 0, y + 1};
        q[1] = {x + 1, 0, y};
        q[2] = {x + 1 + kWidth, 0, e1};
        q[3] = {x + 1 + kWidth, 0, e2};
    } else if (side.z < 0.0f) {
        const float e1 = End(in, {x + 1, y - 1}, {x + 1, y}, x + 1 - kWidth, x + 1, x + 1 + kWidth);
        const float e2 = End(in, {x - 1, y - 1}, {x - 1, y}, x + kWidth, x, x - kWidth);
        q[0] = {x + 1, 0, y};
        q[1] = {x, 0, y};
        q[2] = {e1, 0, y - kWidth};
        q[3] = {e2, 0, y - kWidth};
    } else {
        const float e1 = End(in, {x - 1, y - 1}, {x, y - 1}, y + kWidth, y, y - kWidth);
        const float e2 = End(in, {x - 1, y + 1}, {x, y + 1}, y + 1 - kWidth, y + 1, y + 1 + kWidth);
        q[0] = {x, 0, y};
        q[1] = {x, 0, y + 1};
        q[2] = {x - kWidth, 0, e1};
        q[3] = {x - kWidth, 0, e2};
    }
    PutQuad(q, {0.0f, -1.0f, 0.0f});
}

} // namespace Cindral::Dungeon::Exploration
