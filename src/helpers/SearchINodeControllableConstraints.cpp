#include "helpers/SearchINodeControllableConstraints.h"

#include "data/BuffContainer.h"
#include "data/BuffKnockDown.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Config {

bool SearchINodeControllableConstraints::Active(INodeControllable* unit)
{
    return unit->IsActive();
}

bool SearchINodeControllableConstraints::ActiveAlive(INodeControllable* unit)
{
    return !SearchAllConstraints::Dead(unit) && Active(unit);
}

bool SearchINodeControllableConstraints::IsForgewright(INodeControllable* unit)
{
    return Dungeon::Entities::INodeExtensions::IsForgewright(unit);
}

bool SearchINodeControllableConstraints::AiActivated(INodeControllable* unit)
{
    return unit->AiActivated();
}

bool SearchINodeControllableConstraints::HasEndTurn(INodeControllable* unit)
{
    return unit->HasEndedTurn();
}

bool SearchINodeControllableConstraints::CanPlay(INodeControllable* unit)
{
    if (!SearchINodeSkillableConstraints::CanDoAction(unit) &&
        !SearchINodeSkillableConstraints::CanDoMoveAction(unit, false)) {
        return false;
    }
    if (SearchAllConstraints::Dead(unit)) return false;
    auto* buffable = dynamic_cast<Dungeon::Entities::INodeBuffable*>(unit);
    if (buffable && buffable->GetBuffs().Get<Dungeon::Data::BuffKnockDown>()) return false;
    if (!Active(unit)) return false;
    return !HasEndTurn(unit);
}

bool SearchINodeControllableConstraints::HasOrbdrone(INodeControllable* unit)
{
    auto drones = unit->GetEquipments().GetEquipmentsBehaviour<Dungeon::Data::EquipmentBehaviourOrbdrone>();
    return drones.begin() != drones.end();
}

} // namespace Cindral::Config
