/*
 * Reads the battlefield flag from the unit's own data on every update, and a missing unit or data
 * of another type fails.
 */
#include "ai/AshbaradInBattlefield.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus AshbaradInBattlefield::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // typeid compares the dynamic type, so even a class derived from NodeVexilLordAshbarad fails
    // here, where a dynamic_cast would accept it.
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilLordAshbarad)) return TaskStatus::Failure;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(unit->Data());
    return data && data->IsInBattleField ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
