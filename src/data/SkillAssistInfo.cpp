#include "data/SkillAssistInfo.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/NodeVexilUmbrath.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/battle/BattleManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace Cindral::Dungeon::Data {

namespace {

// How close an allied support unit may stand before the target counts as covered already.
constexpr float kSupportNearDistance = 5.0f;

// The farthest walkable cell of the grid the target walks on, measured from `from`; 0 without
// a grid or a walkable cell.
float FarthestWalkableCell(Entities::INodeDestroyable* target, const glm::vec3& from)
{
    auto* movable = dynamic_cast<Entities::INodeMovable*>(target);
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = movable && manager ? manager->GetGrid(movable->GetGrid()) : nullptr;
    float farthest = 0.0f;
    if (!grid) return farthest;
    for (const Grids::GridNode* cell : grid->GetNodes()) {
        if (cell && cell->Walkable()) farthest = std::max(farthest, glm::distance(from, cell->Position()));
    }
    return farthest;
}

// An allied support unit (that class itself) stands within kSupportNearDistance of the target.
bool IsNearUmbrath(Entities::INodeDestroyable* target)
{
    auto* side = dynamic_cast<Entities::INodePlayer*>(target);
    if (!side) return false;
    float nearest = std::numeric_limits<float>::infinity();
    for (Entities::INodeControllable* ally : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(side->GetPlayer())) {
        auto* support = dynamic_cast<Entities::NodeVexilUmbrath*>(ally);
        if (!support || typeid(*support) != typeid(Entities::NodeVexilUmbrath)) continue;
        const Grids::GridNode* cell = ally->GetGridNode();
        if (cell) nearest = std::min(nearest, glm::distance(target->GetPosition(), cell->Position()));
    }
    return nearest < kSupportNearDistance;
}

} // namespace

ActionErrorConfig::ERROR SkillAssistInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    if (const auto error = SkillInfoDefault::CanTarget(target); error != ActionErrorConfig::ERROR::NONE) return error;
    const auto enemies = Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(target);
    // Without a hostile unit there is no centre to weigh the target's place against.
    if (enemies.empty()) return ActionErrorConfig::ERROR::WRONG_DISTANCE;
    glm::vec3 centre(0.0f);
    for (Entities::INodeDestroyable* enemy : enemies) centre += enemy->GetPosition();
    centre /= static_cast<float>(enemies.size());
    if (glm::distance(centre, target->GetPosition()) >= FarthestWalkableCell(target, centre) * 0.5f) {
        return ActionErrorConfig::ERROR::WRONG_DISTANCE;
    }
    if (IsNearUmbrath(target)) return ActionErrorConfig::ERROR::WRONG_DISTANCE;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
