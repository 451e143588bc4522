/*
 * Stateless helpers for AI nodes that choose targets: they look up a unit's enemies, measure
 * between centres, wrap a chosen target in a plan and bind optional list fields.
 */
#include "ai/UnitTargets.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

std::vector<Entities::INodeDestroyable*> UnitTargets::Enemies(Entities::INodeSkillable* unit)
{
    // The player is read from the unit below, so without a unit the answer is an empty list.
    if (!unit) return {};
    return Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(unit->GetPlayer());
}

float UnitTargets::Distance(Entities::INode* from, Entities::INode* to)
{
    // Both pointers must be non-null, as they are dereferenced at once.
    return glm::distance(from->GetCenterPosition(), to->GetCenterPosition());
}

std::shared_ptr<Grids::TargetAction> UnitTargets::PlanOn(Entities::INodeSkillable* unit, Entities::INodeDestroyable* target)
{
    return std::make_shared<Grids::TargetAction>(nullptr, std::make_shared<Grids::TargetDestroyableInfo>(unit, target));
}

void UnitTargets::BindList(const Brasswick::Engine::BehaviourFieldReader& fields, std::string_view field,
                           std::shared_ptr<SharedListINodeDestroyable>& slot)
{
    // When the field is absent the slot keeps its value, null on a new node.
    if (fields.Fields().Has(field)) fields.Bind(field, slot);
}

} // namespace Cindral::Dungeon::AI
