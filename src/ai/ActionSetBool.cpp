/*
 * Stores a fixed bool in a tree variable. The variable is bound as required, so OnUpdate writes to
 * it without a null test.
 */
#include "ai/ActionSetBool.h"

#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ActionSetBool::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.BindRequired("variable", variable);
    value = fields.Fields().GetBool("value", false);
}

Brasswick::Engine::TaskStatus ActionSetBool::OnUpdate()
{
    variable->SetValue(value);
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
