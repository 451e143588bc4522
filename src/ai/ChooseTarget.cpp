/*
 * Walks the shared plan list and erases what CheckTarget refuses, so derived filters need only
 * override that one test.
 */
#include "ai/ChooseTarget.h"

#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

using Brasswick::Engine::TaskStatus;

void ChooseTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActions", sharedTargetActions);
}

TaskStatus ChooseTarget::OnUpdate()
{
    auto& plans = sharedTargetActions->Value();
    if (plans.empty() || !nodeSkillable) return TaskStatus::Failure;
    // Runs backwards so that an erase shifts only plans already checked: dropping index 1 of three
    // moves the last plan to 1, and the loop goes on to 0.
    for (std::size_t index = plans.size(); index-- > 0;) {
        if (!plans[index] || !CheckTarget(*plans[index])) plans.erase(plans.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return plans.empty() ? TaskStatus::Failure : TaskStatus::Success;
}

bool ChooseTarget::CheckTarget(const Grids::TargetAction&)
{
    return true;
}

} // namespace Cindral::Dungeon::AI
