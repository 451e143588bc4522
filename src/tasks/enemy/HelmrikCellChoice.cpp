/*
 * Picks destination cells by straight-line distance over the grid that GridOf finds for the
 * bodyguard. Two searches share the distance and free-neighbour helpers: one stays close to an
 * allied NodeVexilUmbrath and hands its candidates to GetSafest, the other draws at random among
 * cells far from the enemies' centre. Both answer null when nothing fits, so callers must test the
 * result. Nothing here reserves a cell, so a choice holds only while walkability stays as it was.
 */
#include "tasks/enemy/HelmrikCellChoice.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilUmbrath.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/battle/BattleManager.h"

#include <glm/geometric.hpp>

#include <limits>
#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

float HelmrikCellChoice::GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells)
{
    const glm::vec3 from = cell.Position();
    // With no cells listed this stays the result, which fails a "closer than" test such as the one
    // against UMBRATH_RANGE.
    float best = std::numeric_limits<float>::max();
    for (const Grids::GridNode* other : cells) {
        if (!other) continue;
        const float distance = glm::distance(from, other->Position());
        if (distance < best) best = distance;
    }
    return best;
}

float HelmrikCellChoice::GetMinDistance(glm::vec3 point, const std::vector<glm::vec3>& points)
{
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& other : points) {
        const float distance = glm::distance(point, other);
        if (distance < best) best = distance;
    }
    return best;
}

bool HelmrikCellChoice::HasFreeNodeNearby(const Grids::GridNode& cell)
{
    for (const Grids::GridNode* link : cell.GetBFSConnectedNodes()) {
        if (link && link->Walkable()) return true;
    }
    return false;
}

// Each candidate is rated by its nearest enemy, not by an average. With enemies at 2 and 9 from
// one cell and at 4 and 5 from another, the ratings are 2 and 4 and the second cell wins.
Grids::GridNode* HelmrikCellChoice::GetSafest(Entities::INodeSkillable* bodyguard, const std::vector<Grids::GridNode*>& candidates)
{
    // Left empty without a bodyguard or enemies; each candidate then rates the largest float and
    // the first non-null one is returned.
    std::vector<glm::vec3> enemies;
    if (bodyguard) {
        for (Entities::INodeControllable* enemy : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(bodyguard->GetPlayer())) {
            if (enemy) enemies.push_back(enemy->GetPosition());
        }
    }
    Grids::GridNode* safest = nullptr;
    float best = 0.0f;
    for (Grids::GridNode* candidate : candidates) {
        if (!candidate) continue;
        const float danger = GetMinDistance(candidate->Position(), enemies);
        if (danger > best) {
            best = danger;
            safest = candidate;
        }
    }
    return safest;
}

Grids::GridNode* HelmrikCellChoice::FindGridNodeNearUmbrath(Entities::INodeSkillable* bodyguard, bool needFreeNearby)
{
    if (!bodyguard) return nullptr;
    std::vector<Grids::GridNode*> umbraths;
    for (Entities::INodeControllable* ally : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(bodyguard->GetPlayer())) {
        // The exact type is compared, so a class derived from NodeVexilUmbrath would not count as
        // support.
        if (!ally || typeid(*ally) != typeid(Entities::NodeVexilUmbrath)) continue;
        if (Grids::GridNode* cell = ally->GetGridNode()) umbraths.push_back(cell);
    }
    const Grids::Grid* grid = umbraths.empty() ? nullptr : GridOf(bodyguard);
    if (!grid) return nullptr;
    std::vector<Grids::GridNode*> candidates;
    for (Grids::GridNode* cell : grid->GetNodes()) {
        // The range is exclusive: a cell 4.9 from the nearest such ally passes and one at exactly
        // 5 does not.
        if (!cell->Walkable() || GetMinDistance(*cell, umbraths) >= UMBRATH_RANGE) continue;
        if (needFreeNearby && !HasFreeNodeNearby(*cell)) continue;
        candidates.push_back(cell);
    }
    return candidates.empty() ? nullptr : GetSafest(bodyguard, candidates);
}

Grids::GridNode* HelmrikCellChoice::FindGridNode(Entities::INodeSkillable* bodyguard, bool needFreeNearby)
{
    if (!bodyguard) return nullptr;
    // The centre is taken over destroyable enemies, whereas GetSafest measures against
    // controllable ones, so the two searches may weigh different sets.
    const auto enemies = Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(bodyguard->GetPlayer());
    // With no enemy there is no centre to flee from: no cell, rather than a division by zero.
    glm::vec3 centre(0.0f);
    int count = 0;
    for (const Entities::INodeDestroyable* enemy : enemies) {
        if (!enemy) continue;
        centre += enemy->GetPosition();
        ++count;
    }
    const Grids::Grid* grid = count > 0 ? GridOf(bodyguard) : nullptr;
    if (!grid) return nullptr;
    // The mean position of the enemies: two of them at x 0 and x 4 give a centre at x 2. The grid
    // test above has already ruled out a count of 0.
    centre /= static_cast<float>(count);

    // Distances are kept for a second pass, because the cut-off depends on the farthest walkable
    // cell, known only once the whole grid has been measured.
    std::vector<std::pair<Grids::GridNode*, float>> walkable;
    float farthest = 0.0f;
    for (Grids::GridNode* cell : grid->GetNodes()) {
        if (!cell->Walkable()) continue;
        const float distance = glm::distance(centre, cell->Position());
        walkable.emplace_back(cell, distance);
        if (distance > farthest) farthest = distance;
    }
    std::vector<Grids::GridNode*> outer;
    for (const auto& [cell, distance] : walkable) {
        // With the farthest cell at 10, cells beyond 5 stay and one at exactly 5 is dropped. The
        // farthest distance covers walkable cells without a free neighbour too, so needFreeNearby
        // does not shift the cut-off.
        if (distance <= farthest * 0.5f) continue;
        if (needFreeNearby && !HasFreeNodeNearby(*cell)) continue;
        outer.push_back(cell);
    }
    return Brasswick::Utils::ListExtensions::GetRandom(outer);
}

// Uses the same links and test as HasFreeNodeNearby, so a cell that passed there has at least one
// choice here while walkability is unchanged.
Grids::GridNode* HelmrikCellChoice::RandomFreeNodeNearby(const Grids::GridNode* cell)
{
    if (!cell) return nullptr;
    std::vector<Grids::GridNode*> free;
    for (Grids::GridNode* link : cell->GetBFSConnectedNodes()) {
        if (link && link->Walkable()) free.push_back(link);
    }
    return Brasswick::Utils::ListExtensions::GetRandom(free);
}

const Grids::Grid* HelmrikCellChoice::GridOf(Entities::INodeSkillable* bodyguard)
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    if (!manager || !bodyguard) return nullptr;
    const auto* movable = dynamic_cast<const Entities::INodeMovable*>(bodyguard);
    // A bodyguard that is not an INodeMovable has no grid kind of its own and falls back to the
    // 1x1 grid.
    const auto kind = movable ? movable->GetGrid() : Grids::GridManager::GRID::Grid_1x1;
    return manager->GetGrid(kind);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
