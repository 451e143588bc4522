/*
 * Doubles the unit's movement range for one turn through a temporary buff. OnStart finds the unit
 * and its buffable side, IsFailure reads that result, and Task builds the buff and hands it to the
 * add task.
 */
#include "ai/ActionBuffAddMovement.h"

#include "data/Attribute.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffMovement.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "platform/util/Guid.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include <memory>

namespace Cindral::Dungeon::AI {

void ActionBuffAddMovement::OnStart()
{
    // The base start must come first, as it fills nodeSkillable; with no unit the cast gives null
    // and IsFailure refuses.
    ActionINodeSkillable::OnStart();
    nodeBuffable = NodeRef<Entities::INodeBuffable>(dynamic_cast<Entities::INodeBuffable*>(nodeSkillable.Get()));
}

Brasswick::Engine::Routine ActionBuffAddMovement::Task()
{
    auto buff = std::make_shared<Data::BuffMovement>();
    buff->guid = Brasswick::Engine::Guid::New();
    buff->decreaseBehaviour = Data::Buff::DECREASE_BEHAVIOUR::END_TURN;
    buff->nbTurn = 1;
    auto modifier = Data::Attribute::CreateDefault<Data::AttributeMovementRangeMax>(Brasswick::Engine::Guid::New(), RANGE_FACTOR);
    // MULTIPLY makes the factor scale the range: 6 cells times 2.0 gives 12.
    modifier->SetType(Data::Attribute::TYPE::MULTIPLY);
    buff->AddModifier(modifier);
    return RunTask(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(nodeBuffable.Get(), buff), Name());
}

} // namespace Cindral::Dungeon::AI
