/*
 * Succeeds when the unit is exactly this class and its data has the activated flag set.
 */
#include "ai/OrrivaxActivated.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus OrrivaxActivated::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilOrrivax)) return TaskStatus::Failure;
    // The cast gives null for absent data or data of another type, and that counts as not
    // activated.
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilOrrivaxData>(unit->Data());
    return data && data->isActivated ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
