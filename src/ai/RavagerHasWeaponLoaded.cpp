/*
 * Succeeds when a unit of one exact class has data that marks its weapon as loaded.
 */
#include "ai/RavagerHasWeaponLoaded.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus RavagerHasWeaponLoaded::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // typeid compares the dynamic type, so a derived class fails; the null test must run first.
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilRavager)) return TaskStatus::Failure;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(unit->Data());
    return data && data->isWeaponLoaded ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
