/*
 * Succeeds when a unit of the heavy class itself has data that marks its weapon as loaded.
 */
#include "ai/RavagerHeavyHasWeaponLoaded.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus RavagerHeavyHasWeaponLoaded::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilRavagerHeavy)) return TaskStatus::Failure;
    // Data of another class casts to null, which fails the check just as an unloaded weapon does.
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilRavagerHeavyData>(unit->Data());
    return data && data->isWeaponLoaded ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
