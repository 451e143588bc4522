/*
 * Works out the corners of the wall quads that rise from a room's open sides. GetNbMeshes gives
 * the base class the number of quads to reserve, and DrawAreaSide then sends one quad per open
 * side to PutQuad. The bottom edge lies on the cell's edge, while EndOffset shifts each end of the
 * top edge to suit the corner there.
 */
#include "tasks/exploration/RoomMeshWalls.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoomMeshCells.h"

namespace Cindral::Dungeon::Exploration {

using namespace RoomMeshCells;

namespace {

constexpr float kLean = 0.1f;

// How far a top vertex moves along the side at one end: inward without a side neighbour,
// outward past the cell at an inner corner, not at all along a straight run.
float EndOffset(const std::vector<glm::vec2>& cells, glm::vec2 neighbour, glm::vec2 diagonal)
{
    // The neighbour is tested first, so a cell that touches only at the diagonal still counts as
    // an outer corner and the top moves inward.
    if (!Has(cells, neighbour.x, neighbour.y)) return kLean;
    if (Has(cells, diagonal.x, diagonal.y)) return -kLean;
    return 0.0f;
}

} // namespace

int RoomMeshWalls::GetNbMeshes() const
{
    // A repeated cell is counted again but not drawn again, so its quads stay zero.
    int count = 0;
    for (const glm::vec2& cell : areas) {
        for (const Side side : kSides) count += IsOpen(areas, cell, side) ? 1 : 0;
    }
    return count;
}

void RoomMeshWalls::DrawAreaSide(glm::vec2 cell, glm::vec3 side)
{
    const float x = cell.x;
    const float y = cell.y;
    const auto& in = areas;
    glm::vec3 q[4];
    if (side.z > 0.0f) {
        // The offset is added at the low end and subtracted at the high end, so a positive one
        // shortens the top at both. The single cell (0, 0) gets a top from (0.1, 0.9) to (0.9,
        // 0.9), and its right wall ends at the same (0.9, 0.9).
        const float o2 = EndOffset(in, {x - 1, y}, {x - 1, y + 1});
        const float o3 = EndOffset(in, {x + 1, y}, {x + 1, y + 1});
        q[0] = {x, 0, y + 1};
        q[1] = {x + 1, 0, y + 1};
        q[2] = {x + o2, 1, y + 1 - kLean};
        q[3] = {x + 1 - o3, 1, y + 1 - kLean};
    } else if (side.x > 0.0f) {
        const float o2 = EndOffset(in, {x, y - 1}, {x + 1, y - 1});
        const float o3 = EndOffset(in, {x, y + 1}, {x + 1, y + 1});
        q[0] = {x + 1, 0, y};
        q[1] = {x + 1, 0, y + 1};
        q[2] = {x + 1 - kLean, 1, y + o2};
        q[3] = {x + 1 - kLean, 1, y + 1 - o3};
    } else if (side.z < 0.0f) {
        const float o2 = EndOffset(in, {x - 1, y}, {x - 1, y - 1});
        const float o3 = EndOffset(in, {x + 1, y}, {x + 1, y - 1});
        q[0] = {x, 0, y};
        q[1] = {x + 1, 0, y};
        q[2] = {x + o2, 1, y + kLean};
        q[3] = {x + 1 - o3, 1, y + kLean};
    } else {
        const float o2 = EndOffset(in, {x, y - 1}, {x - 1, y - 1});
        const float o3 = EndOffset(in, {x, y + 1}, {x - 1, y + 1});
        q[0] = {x, 0, y};
        q[1] = {x, 0, y + 1};
        q[2] = {x + kLean, 1, y + o2};
        q[3] = {x + kLean, 1, y + 1 - o3};
    }
    // The normal is the plain side direction, pointing out of the cell; the lean is not worked
    // into it.
    PutQuad(q, side);
}

void RoomMeshWalls::AfterCreate()
{
    // Only the height is stretched, from 1 to 5, so the bottom edges stay on the cell edges.
    GetGameObject()->GetTransform().SetLocalScale({1.0f, 5.0f, 1.0f});
}

} // namespace Cindral::Dungeon::Exploration
