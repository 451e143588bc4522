/*
 * Answers the area-trigger queries for a sniper's overwatch by looking the sniper up on each call.
 * The cells are fixed when SetGridNodes is called, but activity and position are read live from
 * the sniper, so a changed overwatch flag takes effect without rebuilding the zone.
 */
#include "entities/NodeVexilSorvethShootTrigger.h"

#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "grid/GridNode.h"
#include "tasks/interactive/TaskSorvethTriggerShoot.h"

#include <functional>
#include <utility>

namespace Cindral::Dungeon::Entities {

NodeVexilSorvethShootTrigger::NodeVexilSorvethShootTrigger(NodeVexilSorveth* sorveth, std::shared_ptr<Player> player)
    : sorveth(sorveth),
      player(std::move(player))
{
}

void NodeVexilSorvethShootTrigger::SetGridNodes(const std::unordered_set<Grids::GridNode*>& nodes)
{
    gridNodes.assign(nodes.begin(), nodes.end());
    coordinates.clear();
    coordinates.reserve(gridNodes.size());
    // Keeps coordinates parallel to gridNodes: entry i is the position of cell i. A null cell gets
    // a zero vector instead of being skipped, which would shift the later entries.
    for (Grids::GridNode* cell : gridNodes) coordinates.push_back(cell ? cell->Position() : glm::vec3(0.0f));
}

std::size_t NodeVexilSorvethShootTrigger::GetHashCode() const
{
    return std::hash<const NodeVexilSorveth*>()(sorveth.Get());
}

bool NodeVexilSorvethShootTrigger::GetIsActive() const
{
    const NodeVexilSorveth* owner = sorveth.Get();
    // A missing sniper, or a record of another type, ends up as null here and makes the zone
    // inactive.
    const auto record = owner ? std::dynamic_pointer_cast<NodeVexilSorvethData>(owner->Data()) : nullptr;
    return record && record->overwatch;
}

std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> NodeVexilSorvethShootTrigger::Trigger()
{
    return std::make_shared<Interactive::Tasks::TaskSorvethTriggerShoot>(sorveth.Get());
}

Brasswick::Engine::GameObject* NodeVexilSorvethShootTrigger::GetSceneObject() const
{
    const NodeVexilSorveth* owner = sorveth.Get();
    return owner ? owner->GetGameObject() : nullptr;
}

glm::vec3 NodeVexilSorvethShootTrigger::GetPosition() const
{
    const NodeVexilSorveth* owner = sorveth.Get();
    return owner ? owner->GetPosition() : glm::vec3(0.0f);
}

bool NodeVexilSorvethShootTrigger::CanBeTriggeredBy(INode* node) const
{
    auto* buffable = dynamic_cast<INodeBuffable*>(node);
    Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    // Only a stealth buff that is actually found blocks the trigger; a null node or one that is
    // not buffable gives null buffs and passes.
    return !buffs || !buffs->Has<Data::BuffStealth>();
}

} // namespace Cindral::Dungeon::Entities
