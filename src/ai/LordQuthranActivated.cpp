/*
 * Reads the activated flag from the lord's own data; a missing unit, another class of unit or data
 * of another type gives Failure.
 */
#include "ai/LordQuthranActivated.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordQuthranData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus LordQuthranActivated::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // The typeid test takes the exact class, so a subclass is refused.
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilLordQuthran)) return TaskStatus::Failure;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilLordQuthranData>(unit->Data());
    return data && data->isActivated ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
