/*
 * Ends a controllable unit's turn by restarting the task manager with the end-turn task. IsFailure
 * checks the unit first, so the casts that follow find a controllable.
 */
#include "ai/ActionINodeControllableEndTurn.h"

#include "blackbox/BlackboxManager.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "tasks/unitturn/TaskINodeControllableEndTurn.h"

#include <memory>

namespace Cindral::Dungeon::AI {

bool ActionINodeControllableEndTurn::IsFailure()
{
    return ActionINodeSkillable::IsFailure() || !dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get());
}

Brasswick::Engine::Routine ActionINodeControllableEndTurn::Task()
{
    return EndTurn(GetHandle(), nodeSkillable.Get());
}

// Static, with its arguments kept in the coroutine frame, so the routine doesn't reach through the
// action itself.
Brasswick::Engine::Routine ActionINodeControllableEndTurn::EndTurn(std::weak_ptr<ActionTask*> node,
                                                                   Entities::INodeSkillable* unit)
{
    // Completion comes before the clean start, which drops the routine that would otherwise report
    // it.
    Complete(node);
    auto end = std::make_shared<UnitTurn::Tasks::TaskINodeControllableEndTurn>(dynamic_cast<Entities::INodeControllable*>(unit));
    Blackbox::BlackboxManager::StartCleanTask(std::move(end));
    co_return;
}

} // namespace Cindral::Dungeon::AI
