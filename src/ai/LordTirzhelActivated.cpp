/*
 * Answers from the activated flag in this lord's data, and fails when the unit is missing or the
 * data is of another type.
 */
#include "ai/LordTirzhelActivated.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus LordTirzhelActivated::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // Exact class match: a unit of a derived class fails here, before its data is read.
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilLordTirzhel)) return TaskStatus::Failure;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilLordTirzhelData>(unit->Data());
    return data && data->isActivated ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
