/*
 * Finds the swarm component on the unit's game object and tests its count against a range loaded
 * from the tree's fields.
 */
#include "ai/RequireNodeMitesNumber.h"

#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeMites.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

void RequireNodeMitesNumber::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    // The current value serves as the default, so an absent field leaves the bound as it was.
    minMiteNumberRequired = fields.Fields().GetInt("minMiteNumberRequired", minMiteNumberRequired);
    maxMiteNumberRequired = fields.Fields().GetInt("maxMiteNumberRequired", maxMiteNumberRequired);
}

Brasswick::Engine::TaskStatus RequireNodeMitesNumber::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // A gap anywhere in this chain ends as a null swarm, and so as Failure.
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    const auto* swarm = object ? object->GetComponent<Entities::NodeMites>() : nullptr;
    if (!swarm) return TaskStatus::Failure;
    const int count = swarm->GetMitesCount();
    // With bounds 2 and 4, counts 2, 3 and 4 succeed; a minimum above the maximum fails for every
    // count.
    return count >= minMiteNumberRequired && count <= maxMiteNumberRequired ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
