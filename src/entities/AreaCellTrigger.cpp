/*
 * Answers a walk's questions about a cell from two unowned unit pointers, one for the object and
 * place, the other for the side. The units are asked at each call, so a source that moves takes
 * the trigger's position with it.
 */
#include "entities/AreaCellTrigger.h"

#include "entities/AreaTriggerInfo.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "grid/GridNode.h"

#include <functional>

namespace Cindral::Dungeon::Entities {

AreaCellTrigger::AreaCellTrigger(INodeControllable* source, INodeControllable* sideOf, Grids::GridNode* cell)
    : source(source), sideOf(sideOf), info(std::make_shared<Interactive::AreaTriggerInfo>())
{
    SetGridNodes({cell});
}

AreaCellTrigger::~AreaCellTrigger() = default;

std::vector<std::shared_ptr<Player>> AreaCellTrigger::GetPlayerTriggerables() const
{
    // The side comes from sideOf, not source: an opportunity attack has the attacker as source but
    // fires for the target's side. Without a player the list is empty.
    std::shared_ptr<Player> side = sideOf ? sideOf->GetPlayer() : nullptr;
    if (!side) return {};
    return {side};
}

Brasswick::Engine::GameObject* AreaCellTrigger::GetSceneObject() const
{
    Node* node = source ? source->Get() : nullptr;
    return node ? node->GetGameObject() : nullptr;
}

void AreaCellTrigger::SetGridNodes(const std::vector<Grids::GridNode*>& value)
{
    cells.clear();
    coordinates.clear();
    for (Grids::GridNode* cell : value) {
        // Null cells are skipped in both lists, so index i means the same cell in each.
        if (!cell) continue;
        cells.push_back(cell);
        coordinates.push_back(cell->Position());
    }
}

glm::vec3 AreaCellTrigger::GetPosition() const
{
    if (source) return source->GetPosition();
    return !cells.empty() ? cells.front()->Position() : glm::vec3(0.0f);
}

std::size_t AreaCellTrigger::HashCode() const
{
    return std::hash<const void*>{}(source);
}

} // namespace Cindral::Dungeon::Entities
