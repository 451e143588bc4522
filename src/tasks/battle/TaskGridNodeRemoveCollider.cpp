/*
 * Destroys a blocking collider's object and, one frame later, rebuilds the links of the grid cells
 * it covered. Execute keeps a copy of the bounds before the object goes, and GetGridNodesUnder
 * turns them into cells once the frame has passed.
 */
#include "tasks/battle/TaskGridNodeRemoveCollider.h"

#include "blackbox/StandInCalls.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskGridNodeRemoveCollider::TaskGridNodeRemoveCollider(Brasswick::Engine::Collider* collider) : collider(collider) {}

std::vector<Grids::GridNode*> TaskGridNodeRemoveCollider::GetGridNodesUnder(const Grids::GridManager& grids,
                                                                            const Brasswick::Engine::Bounds& bounds)
{
    // Tolerance for centres lying on the border: with bounds from 0 to 2 on x, a centre at 2.0005
    // counts (limit 2.001) and one at 2.01 does not.
    constexpr float kEdge = 1e-3f;
    const glm::vec3 low = bounds.Min() - glm::vec3(kEdge);
    const glm::vec3 high = bounds.Max() + glm::vec3(kEdge);
    std::vector<Grids::GridNode*> under;
    for (Grids::GridRoom* grid : grids.GetGrids()) {
        if (!grid) continue;
        for (Grids::GridNode* cell : grid->GetNodes()) {
            const glm::vec3 at = cell->Position();
            // Height is ignored, so cells above or below the collider match as well.
            if (at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z) under.push_back(cell);
        }
    }
    return under;
}

Brasswick::Engine::Routine TaskGridNodeRemoveCollider::Execute()
{
    if (!collider) co_return;
    Brasswick::Engine::GameObject* object = collider->GetGameObject();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskGridNodeRemoveCollider " + object->Name());
    // Read now, since the collider cannot be asked after its object is destroyed.
    const Brasswick::Engine::Bounds bounds = collider->GetBounds();
    // Out of the physics world at once, so the links rebuilt below no longer meet it.
    object->SetActive(false);
    Brasswick::Engine::GameObject::Destroy(object);
    co_yield nullptr;
    const Grids::GridManager* grids = BattleManager::gridManager;
    if (!grids) co_return;
    for (Grids::GridNode* cell : GetGridNodesUnder(*grids, bounds)) cell->RefreshConnections(true);
}

} // namespace Cindral::Dungeon::Battle::Tasks
