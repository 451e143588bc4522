/*
 * Binds the shared object at load, resolves the unit from it at start and reports whether one was
 * found. Derived conditions that override LoadFields or OnStart call these versions first.
 */
#include "ai/ConditionalINodeSkillable.h"

#include "ai/ActingUnit.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ConditionalINodeSkillable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedNodeControllable", sharedNodeControllable);
    debug = fields.Fields().GetBool("debug", false);
}

void ConditionalINodeSkillable::OnStart()
{
    // Resolved again at every start, so a changed shared value takes effect on the next run.
    nodeSkillable = ActingUnit::Resolve(*this, sharedNodeControllable.get());
}

Brasswick::Engine::TaskStatus ConditionalINodeSkillable::OnUpdate()
{
    return nodeSkillable ? Brasswick::Engine::TaskStatus::Success : Brasswick::Engine::TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
