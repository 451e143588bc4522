#include "tasks/enemy/TaskSkillHelmrikSwap.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeVexilHelmrik.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

void PlaceOn(Entities::INode& node, Grids::GridNode* cell, const glm::vec3& position)
{
    node.SetGridNode(cell);
    node.SetPosition(position);
    if (Entities::Node* component = node.Get(); component && component->GetGameObject()) {
        component->GetGameObject()->GetTransform().SetPosition(position);
    }
}

} // namespace

TaskSkillHelmrikSwap::TaskSkillHelmrikSwap(Entities::NodeVexilHelmrik* bodyguard, Data::ISkill* played,
                                           Entities::INodeDestroyable* target)
    : TaskItem(bodyguard), skill(played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>()), target(target)
{
}

Brasswick::Engine::Routine TaskSkillHelmrikSwap::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskSkillHelmrikSwap " + Config::NodeName::Of(item) + " " + Config::NodeName::Of(target));
    if (!item || !target || static_cast<Entities::INode*>(item) == static_cast<Entities::INode*>(target)) co_return;
    Entities::INode& guard = *item;
    Entities::INode& guarded = *target;
    Grids::GridNode* guardCell = guard.GetGridNode();
    const glm::vec3 guardPosition = guard.GetPosition();
    PlaceOn(guard, guarded.GetGridNode(), guarded.GetPosition());
    PlaceOn(guarded, guardCell, guardPosition);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
