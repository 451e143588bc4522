/*
 * Answers yes-or-no questions about a unit and computes the cells its collectors cover. CanPlay
 * combines the simple tests here with those on skills, life and buffs. The two range methods share
 * UnionOfRanges and differ only in whether drones count. Active, AiActivated, HasEndTurn and
 * HasOrbdrone call straight into the unit, so callers must pass a non-null one.
 */
#include "helpers/SearchINodeControllableConstraints.h"

#include "data/BuffContainer.h"
#include "data/BuffKnockDown.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/NodeUtils.h"
#include "entities/INodeHacker.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchAllFactory.h"
#include "helpers/SearchINodeHackerConstraints.h"
#include "platform/scene/GameObject.h"

#include <typeinfo>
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
    // Both tests must fail to reject the unit: one that has spent its action but can still move
    // stays playable, and the reverse.
    if (!SearchINodeSkillableConstraints::CanDoAction(unit) &&
        !SearchINodeSkillableConstraints::CanDoMoveAction(unit, false)) {
        return false;
    }
    if (SearchAllConstraints::Dead(unit)) return false;
    // Being knocked down is a buff, so a unit that fails this cast holds none and skips the check.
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

namespace {

// A drone of exactly the drone class, the collector itself or the drone its object carries.
bool IsDrone(Dungeon::Entities::INodeHacker* collector)
{
    const auto* drone = dynamic_cast<const Dungeon::Entities::NodeOrbdrone*>(collector);
    if (!drone) {
        // The collector may be another component on the drone's object, hence this second lookup.
        // When it is no component or has no object, the pointer stays null and the answer is
        // false.
        const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(collector);
        const Brasswick::Engine::GameObject* object = component ? component->GetGameObject() : nullptr;
        drone = object ? object->GetComponent<Dungeon::Entities::NodeOrbdrone>() : nullptr;
    }
    // The casts above also accept classes derived from NodeOrbdrone; comparing the dynamic type
    // rejects them, so their ranges stay in the weak range.
    return drone && typeid(*drone) == typeid(Dungeon::Entities::NodeOrbdrone);
}

std::unordered_set<Dungeon::Grids::GridNode*> UnionOfRanges(Dungeon::Entities::INodeControllable* unit, bool drones)
{
    std::unordered_set<Dungeon::Grids::GridNode*> cells;
    for (Dungeon::Entities::INodeHacker* collector : SearchAllFactory::GetAllNodeHackers(unit)) {
        if (!drones && IsDrone(collector)) continue;
        // Merging into a set keeps a cell covered by several collectors once: {A, B} and then {B,
        // C} give {A, B, C}.
        cells.merge(SearchINodeHackerConstraints::GetLumivellRange(collector));
    }
    return cells;
}

} // namespace

std::unordered_set<Dungeon::Grids::GridNode*> SearchINodeControllableConstraints::GetMainLumivellRange(INodeControllable* unit)
{
    return UnionOfRanges(unit, true);
}

std::unordered_set<Dungeon::Grids::GridNode*> SearchINodeControllableConstraints::GetWeakLumivellRange(INodeControllable* unit)
{
    return UnionOfRanges(unit, false);
}

} // namespace Cindral::Config
