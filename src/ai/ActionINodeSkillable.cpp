/*
 * Gives an action the unit it acts for. LoadFields binds the variable that may name the unit, and
 * OnStart resolves it again at each start.
 */
#include "ai/ActionINodeSkillable.h"

#include "ai/ActingUnit.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ActionINodeSkillable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedNodeControllable", sharedNodeControllable);
}

void ActionINodeSkillable::OnStart()
{
    ActionTask::OnStart();
    nodeSkillable = ActingUnit::Resolve(*this, sharedNodeControllable.get());
}

} // namespace Cindral::Dungeon::AI
