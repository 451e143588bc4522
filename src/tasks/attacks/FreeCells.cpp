/*
 * Builds a repeatable random order of the unoccupied cells by sorting, shuffling and then
 * filtering, in that sequence.
 */
#include "tasks/attacks/FreeCells.h"

#include "entities/INodeDestroyable.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeDestroyableFactory.h"

#include <algorithm>
#include <tuple>

namespace Cindral::Dungeon::Attacks::Tasks {

std::vector<Grids::GridNode*> FreeCells::Shuffled(const std::unordered_set<Grids::GridNode*>& nodes)
{
    std::vector<Grids::GridNode*> cells(nodes.begin(), nodes.end());
    // The set's own order follows the cells' addresses.
    std::sort(cells.begin(), cells.end(), [](const Grids::GridNode* a, const Grids::GridNode* b) {
        // Compares x, then z, then y. The cells are dereferenced here, so the set must hold no
        // null.
        const glm::vec3 p = a->Position();
        const glm::vec3 q = b->Position();
        return std::tie(p.x, p.z, p.y) < std::tie(q.x, q.z, q.y);
    });
    Brasswick::Utils::ListExtensions::Shuffle(cells);
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActive()) {
        if (!unit) continue;
        // The remaining cells keep their shuffled order: C, A, D, B with a unit on A and D leaves
        // C, B.
        for (Grids::GridNode* taken : unit->GetGridNodes()) cells.erase(std::remove(cells.begin(), cells.end(), taken), cells.end());
    }
    return cells;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
