/*
 * Does the side arithmetic of the cell grid: a step to one side followed by a step to its inverse
 * returns to the start, as [3, 4] goes TOP to [3, 5] and BOTTOM back.
 */
#include "tasks/exploration/DungeonConfig.h"

namespace Cindral::Dungeon::Exploration {

DungeonConfig::POSITION DungeonConfig::Invert(POSITION position)
{
    switch (position) {
    case POSITION::TOP: return POSITION::BOTTOM;
    case POSITION::BOTTOM: return POSITION::TOP;
    case POSITION::RIGHT: return POSITION::LEFT;
    case POSITION::LEFT: return POSITION::RIGHT;
    default: return POSITION::LEFT;
    }
}

glm::ivec2 DungeonConfig::Add(POSITION position, glm::ivec2 cell)
{
    switch (position) {
    case POSITION::TOP: return {cell.x, cell.y + 1};
    case POSITION::RIGHT: return {cell.x + 1, cell.y};
    case POSITION::BOTTOM: return {cell.x, cell.y - 1};
    case POSITION::LEFT: return {cell.x - 1, cell.y};
    }
    // Reached only by a value cast from outside the four sides.
    return cell;
}

} // namespace Cindral::Dungeon::Exploration
