/*
 * Compares how often the unit has been revived with a number read from the node's fields.
 */
#include "ai/INodeDestroyableHasRevive.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void INodeDestroyableHasRevive::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    nbReviveTime = fields.Fields().GetInt("nbReviveTime", nbReviveTime);
}

Brasswick::Engine::TaskStatus INodeDestroyableHasRevive::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(nodeSkillable.Get());
    // The test is for equality, not a minimum: with nbReviveTime at 1, a unit revived twice fails.
    // A unit that is not an INodeDestroyable fails too.
    return unit && unit->GetRevivedTimes() == nbReviveTime ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
