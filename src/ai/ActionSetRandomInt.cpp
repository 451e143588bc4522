/*
 * Draws a random whole number into a tree variable. From 1 to 3, the call is Range(1, 4) and
 * yields 1, 2 or 3; with both fields left out it is Range(0, 1), which yields 0.
 */
#include "ai/ActionSetRandomInt.h"

#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/core/Random.h"

namespace Cindral::Dungeon::AI {

void ActionSetRandomInt::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.BindRequired("variable", variable);
    minIncluded = fields.Fields().GetInt("minIncluded", 0);
    maxIncluded = fields.Fields().GetInt("maxIncluded", 0);
}

Brasswick::Engine::TaskStatus ActionSetRandomInt::OnUpdate()
{
    // The engine's range excludes its upper bound.
    variable->SetValue(Brasswick::Engine::Random::Range(minIncluded, maxIncluded + 1));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
