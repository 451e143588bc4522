#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Exploration::RoomMeshCells {

// What the three room meshes share: a cell is in the room when the list holds it (rooms have
// a handful of cells, so a scan is enough), and every piece is a quad q0..q3 drawn as the
// triangles (q0, q2, q1) and (q2, q3, q1).
inline bool Has(const std::vector<glm::vec2>& cells, float x, float y)
{
    return std::find(cells.begin(), cells.end(), glm::vec2(x, y)) != cells.end();
}

inline void WriteQuadIndices(std::vector<std::uint32_t>& triangles, std::size_t quad)
{
    const auto base = static_cast<std::uint32_t>(4 * quad);
    const std::uint32_t order[6] = {0, 2, 1, 2, 3, 1};
    for (std::size_t i = 0; i < 6; ++i) triangles[6 * quad + i] = base + order[i];
}

// The four sides of a cell, in the order they are tested and drawn.
enum class Side { FORWARD, RIGHT, BACK, LEFT };
inline constexpr Side kSides[] = {Side::FORWARD, Side::RIGHT, Side::BACK, Side::LEFT};

// The neighbour across the side.
inline glm::vec2 Across(glm::vec2 cell, Side side)
{
    switch (side) {
    case Side::FORWARD: return {cell.x, cell.y + 1.0f};
    case Side::RIGHT: return {cell.x + 1.0f, cell.y};
    case Side::BACK: return {cell.x, cell.y - 1.0f};
    case Side::LEFT: return {cell.x - 1.0f, cell.y};
    }
    return cell;
}

inline bool IsOpen(const std::vector<glm::vec2>& cells, glm::vec2 cell, Side side)
{
    const glm::vec2 next = Across(cell, side);
    return !Has(cells, next.x, next.y);
}

} // namespace Cindral::Dungeon::Exploration::RoomMeshCells
