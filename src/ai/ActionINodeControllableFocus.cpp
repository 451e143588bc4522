/*
 * Moves the focus to the acting unit by running the focus task. IsFailure rejects a missing or
 * non-controllable unit before Task repeats the cast, so Task can use the result without testing
 * it.
 */
#include "ai/ActionINodeControllableFocus.h"

#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "tasks/unitturn/TaskINodeControllableFocus.h"

#include <memory>

namespace Cindral::Dungeon::AI {

bool ActionINodeControllableFocus::IsFailure()
{
    return ActionINodeSkillable::IsFailure() || !dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get());
}

Brasswick::Engine::Routine ActionINodeControllableFocus::Task()
{
    auto* unit = dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get());
    return RunTask(std::make_shared<UnitTurn::Tasks::TaskINodeControllableFocus>(unit, true), Name());
}

} // namespace Cindral::Dungeon::AI
